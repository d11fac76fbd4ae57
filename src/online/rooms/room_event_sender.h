#pragma once

#include <QString>

#include "core/profile/serializable_list.h"
#include "online/match/match_info.h"
#include "online/match/room_events.h"
#include "online/match/round_result_log.h"

namespace korvel {

// Raises the game's events in the room the client is in. None looks at the outcome: a caller
// that needs the connection checks it first. Without a room client nothing is sent.
class RoomEventSender {
 public:
  static void SendStartRound();
  static void SendRoundResult(const EventData<RoundResultLog>& round_result);
  static void RoomInfoRequest(const SerializableListModel<CurRoomModel>& rooms);
  static void SendChatMessage(const EventData<MatchInfo::MessageClass>& data);
  static void SendSurrender(const EventData<QString>& data);
  static void SendHint();
  static void SendMatchInfoRequest();
};

}  // namespace korvel
