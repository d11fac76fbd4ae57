#pragma once

#include <QObject>
#include <QTimer>
#include <deque>

#include "engine/data/value.h"
#include "engine/socket/web_socket.h"
#include "platform/room_client.h"

namespace korvel {

// The room service over a WebSocket, speaking the protocol of room_protocol.md beside this file.
// Whatever the service sends is checked before it counts; a frame that fails is logged and dropped.
class DesktopRoomClient : public QObject, public RoomClient {
 public:
  static constexpr int kDefaultDisconnectTimeoutMs = 10'000;
  static constexpr int kPingIntervalMs = 1000;

  DesktopRoomClient();
  ~DesktopRoomClient() override;

  void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
  void SetCustomAuthentication(const QString& type, AuthParameters parameters) override;
  void SetDefaultLobby(const QString& name, LobbyKind kind) override;
  void SetDisconnectTimeout(int milliseconds) override;
  void SetPlayerProperty(const QString& name, const QJsonValue& value) override;

  void Connect(const QString& address, int port, const QString& application_id) override;
  void Disconnect() override;
  bool IsConnected() const override { return link_ == Link::kOnMaster; }

  void JoinRoom(const QString& room) override;
  void JoinRandomRoom(const QString& sql_filter) override;
  void CreateRoom(const RoomOptions& options) override;
  void LeaveRoom(bool keep_place) override;
  std::optional<QString> CurrentRoom() const override { return room_; }

  void RaiseEvent(int code, const QString& content) override;

 private:
  enum class Link { kOffline, kOpening, kGreeting, kOnMaster };
  // What a room operation waits for.
  enum class Answer { kJoin, kJoinRandom, kCreate, kLeave };

  void OnOpened();
  void OnReceived(const QString& text);
  void OnClosed(const QString& reason);
  void OnSilence();

  // Each returns why the frame is dropped, or nothing when it counted.
  QString OnWelcome(const Value& frame);
  QString OnAuthFailed(const Value& frame);
  QString OnJoined(const Value& frame);
  QString OnFailed(Answer answer, const Value& frame);
  QString OnLeft();
  QString OnEvent(const Value& frame);

  void Send(Value::Object frame);
  void Ask(Answer answer, Value::Object frame);
  bool MayAsk(const char* operation) const;
  void Heard();
  // Back to offline, with nothing more to come from the service.
  void Reset();
  void UpdateAwaiting();
  Value::Object LobbyFields() const;

  Callbacks callbacks_;
  WebSocket socket_;
  QString auth_type_;
  AuthParameters auth_;
  QString lobby_;
  LobbyKind lobby_kind_ = LobbyKind::Default;
  int disconnect_timeout_ms_ = kDefaultDisconnectTimeoutMs;
  Value::Object properties_;                // In the order first set.
  std::vector<QString> unsent_properties_;  // Set while the greeting awaits its answer.
  QString application_id_;
  Link link_ = Link::kOffline;
  std::deque<Answer> answers_;  // In the order asked.
  std::optional<QString> room_;
  QTimer ping_timer_;
  QTimer silence_timer_;
  int session_ = 0;  // Counts connections, so that a callback can tell whether another began.
};

}  // namespace korvel
