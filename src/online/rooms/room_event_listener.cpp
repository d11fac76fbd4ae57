/*
 * Turns the room client's callbacks into events that other parts of the game subscribe to.
 * OnCreate registers the callbacks with the client, and room events go through Receive, which
 * picks the event by code. Payloads are parsed before anything is raised, so subscribers get
 * complete records.
 */
#include "online/rooms/room_event_listener.h"

#include "platform/platform.h"

namespace korvel {
namespace {

// Raises `event` with the payload, when it reads as its record.
template <class T, class... Args>
void Publish(const Event<Args...>& event, const QString& content) {
  // The payload is a local that ends with this call, so a subscriber that needs it later must copy
  // it rather than keep a reference or pointer.
  if (std::optional<T> payload = FromJson<T>(content)) event.Raise(*payload);
}

// The kick's content is a bare number, not a JSON record: "3" gives the enum value 3, while empty
// text or "abc" gives none. The number is not compared with the declared reasons, so subscribers
// can receive a value outside them.
std::optional<KickReasonEnum> KickReason(const QString& content) {
  bool ok = false;
  const int reason = content.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return static_cast<KickReasonEnum>(reason);
}

}  // namespace

void RoomEventListener::OnCreate() {
  RoomClient* rooms = Platform::Get().rooms.get();
  // Without a room client nothing is registered, and the events are raised only through direct
  // calls to Receive.
  if (!rooms) return;
  // Every callback goes through Weak: the client may outlive this scene.
  rooms->SetCallbacks({
      .connected_to_master = Weak(this, [this] { OnConnectedToMaster.Raise(); }),
      .joined_room = Weak(this, [this](const QString& room) { OnJoinedRoom.Raise(room); }),
      .join_room_failed =
          Weak(this,
               [this](int code, const QString& message) { OnJoinRoomFailed.Raise(code, message); }),
      .join_random_failed = Weak(
          this,
          [this](int code, const QString& message) { OnJoinRandomFailed.Raise(code, message); }),
      .create_room_failed = Weak(
          this,
          [this](int code, const QString& message) { OnCreateRoomFailed.Raise(code, message); }),
      .left_room = Weak(this, [this] { OnLeftRoom.Raise(); }),
      .authentication_failed =
          Weak(this, [this](const QString& text) { OnAuthenticationFailed.Raise(text); }),
      .disconnected =
          Weak(this, [this](RoomClient::DisconnectCause cause) { OnDisconnected.Raise(cause); }),
      .event = Weak(this, &RoomEventListener::Receive),
  });
}

void RoomEventListener::Receive(int code, const QString& content) {
  switch (code) {
    case room_event::kMatchUpdate:
      Publish<EventData<MatchInfo>>(OnUpdateCurrentMatch, content);
      break;
    case room_event::kRoomsInfo:
      Publish<RoomsBackups>(Init_OnRoomsInfoRecive, content);
      break;
    case room_event::kChat:
      Publish<EventData<MatchInfo::MessageClass>>(OnReceiveMessage, content);
      break;
    case room_event::kKick:
      if (const std::optional<KickReasonEnum> reason = KickReason(content)) OnKick.Raise(*reason);
      break;
    case room_event::kForceUpdate:
      OnForceUpdate.Raise();
      break;
    case room_event::kFailedSurrender:
      OnFailedSurrender.Raise();
      break;
    default:
      break;  // Not for the game.
  }
}

}  // namespace korvel

#include "moc_room_event_listener.cpp"
