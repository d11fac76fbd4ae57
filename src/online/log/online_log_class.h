#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "online/match/match_info.h"
#include "online/match/round_result_log.h"

namespace korvel {

struct OnlineClientRoomLog {
  QString RoomId;
  std::vector<RoundResultLog> RoundsLog;
  KORVEL_RECORD(OnlineClientRoomLog, RoomId, RoundsLog)
};

struct HintCacheModel {
  QString RoomId;
  int Count = 1;
  KORVEL_RECORD(HintCacheModel, RoomId, Count)
};

// What the phone remembers of the online mode.
struct OnlineLogClass {
  int Level = 0;  // With Xp, what the experience bar showed last.
  int Xp = 0;
  std::vector<OnlineClientRoomLog> Rooms;
  std::vector<QString> LastRoomIds;  // Finished rooms the player dismissed, oldest first.
  MatchInfo LearnMatchInfo;
  int CurrentLearnId = 0;
  int LearnMatchState = 0;
  int LocalOnlineHintId = 0;
  int LastSeenMsgId = 0;
  std::vector<HintCacheModel> HintCache;
  std::vector<QString> SlotCache;  // Rooms for which an extra slot was spent.
  KORVEL_RECORD(OnlineLogClass, Level, Xp, Rooms, LastRoomIds, LearnMatchInfo, CurrentLearnId,
                LearnMatchState, LocalOnlineHintId, LastSeenMsgId, HintCache, SlotCache)
};

}  // namespace korvel
