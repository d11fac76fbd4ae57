/*
 * Turns each game event into a code and a text and hands both to the room client. Events with an
 * envelope go through RaiseEnvelope, the rooms request is sent as plain JSON, and the rest carry
 * empty content.
 */
#include "online/rooms/room_event_sender.h"

#include "platform/platform.h"

namespace korvel {
namespace {

void Raise(int code, const QString& content = {}) {
  if (RoomClient* rooms = Platform::Get().rooms.get()) rooms->RaiseEvent(code, content);
}

template <class T>
void RaiseEnvelope(int code, EventData<T> envelope) {
  // The envelope is taken by value, so the code is stamped on a copy, and the JSON names the same
  // code that the event is raised with.
  envelope.EventCode = code;
  Raise(code, ToJson(envelope));
}

}  // namespace

void RoomEventSender::SendStartRound() { Raise(room_event::kStartRound); }

void RoomEventSender::SendRoundResult(const EventData<RoundResultLog>& round_result) {
  RaiseEnvelope(room_event::kRoundResult, round_result);
}

void RoomEventSender::RoomInfoRequest(const SerializableListModel<CurRoomModel>& rooms) {
  Raise(room_event::kRoomsInfo, ToJson(rooms));
}

void RoomEventSender::SendChatMessage(const EventData<MatchInfo::MessageClass>& data) {
  RaiseEnvelope(room_event::kChat, data);
}

void RoomEventSender::SendSurrender(const EventData<QString>& data) {
  RaiseEnvelope(room_event::kSurrender, data);
}

void RoomEventSender::SendHint() { Raise(room_event::kHint); }

void RoomEventSender::SendMatchInfoRequest() { Raise(room_event::kMatchInfoRequest); }

}  // namespace korvel
