#pragma once

#include <QJsonValue>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace korvel {

// The client of the real-time room service, where two players meet in a room whose server side
// owns their match. Every callback comes later, on the main thread, in the order of the service.
class RoomClient {
 public:
  // Names and values of the custom authentication, in the order they are sent.
  using AuthParameters = std::vector<std::pair<QString, QString>>;

  enum class LobbyKind { Default, SqlFilter };

  enum class DisconnectCause {
    ClientRequest,          // Disconnect() was called.
    AuthenticationRefused,  // authentication_failed came first.
    ServerTimeout,          // The service fell silent for longer than the disconnect time-out.
    ConnectionLost,         // The connection broke or could not be made.
  };

  // The service's return codes that callers tell apart.
  static constexpr int kNoMatchFound = 32760;
  static constexpr int kGameDoesNotExist = 32758;
  static constexpr int kGameFull = 32765;

  struct RoomOptions {
    QString plugin;                            // The room's server side.
    std::map<QString, QJsonValue> properties;  // The room's custom properties.
    std::vector<QString> lobby_properties;     // Those of them that the lobby's filter sees.
    int empty_room_ttl_ms = 0;                 // How long the room outlives its last player.
  };

  struct Callbacks {
    Action connected_to_master;
    std::function<void(const QString& room)> joined_room;  // Joined, created or found.
    std::function<void(int code, const QString& message)> join_room_failed;
    std::function<void(int code, const QString& message)> join_random_failed;
    std::function<void(int code, const QString& message)> create_room_failed;
    Action left_room;  // Back on the master.
    std::function<void(const QString& text)> authentication_failed;
    std::function<void(DisconnectCause)> disconnected;
    std::function<void(int code, const QString& content)> event;  // Raised in the room.
  };

  virtual ~RoomClient() = default;

  virtual void SetCallbacks(Callbacks callbacks) = 0;

  // Before Connect: how the service learns who the player is, and the lobby that every room
  // creation and random join goes to.
  virtual void SetCustomAuthentication(const QString& type, AuthParameters parameters) = 0;
  virtual void SetDefaultLobby(const QString& name, LobbyKind kind) = 0;
  virtual void SetDisconnectTimeout(int milliseconds) = 0;
  // Shown to the room's server side. Kept for later connections; sent at once while connected.
  virtual void SetPlayerProperty(const QString& name, const QJsonValue& value) = 0;

  // `address` is "host" or "host:port"; `port` counts when the address names none.
  virtual void Connect(const QString& address, int port, const QString& application_id) = 0;
  virtual void Disconnect() = 0;
  virtual bool IsConnected() const = 0;

  // Rooms. Each answers through joined_room or its failure callback.
  virtual void JoinRoom(const QString& room) = 0;
  // Clauses separated by ";" are tried in order until one finds a room with a free place.
  virtual void JoinRandomRoom(const QString& sql_filter) = 0;
  virtual void CreateRoom(const RoomOptions& options) = 0;
  // Answers through left_room. With `keep_place` the player may come back to the room.
  virtual void LeaveRoom(bool keep_place) = 0;
  // The room the player is in, or none.
  virtual std::optional<QString> CurrentRoom() const = 0;

  // To the room's server side and its other players, reliably and in order.
  virtual void RaiseEvent(int code, const QString& content) = 0;
};

}  // namespace korvel
