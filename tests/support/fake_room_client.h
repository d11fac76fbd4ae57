/*
 * Stands in for a RoomClient by recording some of the calls made on it and ignoring the others, so
 * that connecting, joining or creating a room changes no state by itself. A test sets `connected`
 * and `room` directly, and reads the recorded calls from the public fields. Deliver, ReportLeft
 * and ReportDisconnected run the stored callbacks at once, inside the test's call, so SetCallbacks
 * has to come first.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/room_client.h"

namespace korvel {

// A room client that connects nowhere: it keeps what the game asks of it, and a test plays the
// service's part through the callbacks.
class FakeRoomClient : public RoomClient {
 public:
  struct Raised {
    int code;
    QString content;
  };

  void SetCallbacks(Callbacks given) override {
    callbacks = std::move(given);
    // Counts registrations as well as replacing the callbacks, so that a test can notice a second
    // one.
    ++callback_sets;
  }
  void SetCustomAuthentication(const QString&, AuthParameters) override {}
  void SetDefaultLobby(const QString&, LobbyKind) override {}
  void SetDisconnectTimeout(int) override {}
  void SetPlayerProperty(const QString& name, const QJsonValue& value) override {
    properties[name] = value;
  }
  void Connect(const QString&, int, const QString&) override {}
  void Disconnect() override { ++disconnects; }
  bool IsConnected() const override { return connected; }
  void JoinRoom(const QString&) override {}
  void JoinRandomRoom(const QString&) override {}
  void CreateRoom(const RoomOptions&) override {}
  // Only notes the request: `room` keeps its value until ReportLeft.
  void LeaveRoom(bool keep_place) override { leaves.push_back(keep_place); }
  std::optional<QString> CurrentRoom() const override { return room; }
  void RaiseEvent(int code, const QString& content) override { raised.push_back({code, content}); }

  // The service's side.
  void Deliver(int code, const QString& content) const { callbacks.event(code, content); }
  // Empties the room before the callback, so that code which asks CurrentRoom() from within it
  // finds none.
  void ReportLeft() {
    room.reset();
    callbacks.left_room();
  }
  // Here too the state changes before the callback runs. `room` is not touched.
  void ReportDisconnected(DisconnectCause cause = DisconnectCause::ClientRequest) {
    connected = false;
    callbacks.disconnected(cause);
  }

  Callbacks callbacks;
  int callback_sets = 0;
  bool connected = false;
  std::optional<QString> room;
  std::map<QString, QJsonValue> properties;
  std::vector<Raised> raised;
  std::vector<bool> leaves;
  int disconnects = 0;
};

}  // namespace korvel
