#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "online/match/match_info.h"
#include "online/match/round_result_log.h"

namespace korvel {

// The player's own record of the rounds played in one room.
struct OnlineClientRoomLog {
  // The round's log, made and appended when there is none. Not saved here. The pointer holds
  // until this room's list of rounds changes.
  RoundResultLog* BuildRoundLog(int round_id);
  RoundResultLog* GetRoundLog(int round_id);
  const RoundResultLog* GetRoundLog(int round_id) const;

  QString RoomId;
  std::vector<RoundResultLog> RoundsLog;  // At most one for each round_id.
  KORVEL_RECORD(OnlineClientRoomLog, RoomId, RoundsLog)
};

struct HintCacheModel {
  QString RoomId;
  int Count = 1;
  KORVEL_RECORD(HintCacheModel, RoomId, Count)
};

// What the phone remembers of the online mode. Callers change it and then save it with
// ProfileHelper::SavePart<OnlineLogClass>(), except where a method says it saves.
//
// Pointers that the lookups return hold only until the next change of the list they point into:
// a round looks its log up again rather than keeping it across a match update.
struct OnlineLogClass {
  OnlineClientRoomLog* GetRoomLog(const QString& room_id);
  const OnlineClientRoomLog* GetRoomLog(const QString& room_id) const;
  // None when the room or its round has no log.
  RoundResultLog* GetRoundLog(const QString& room_id, int round_id);
  const RoundResultLog* GetRoundLog(const QString& room_id, int round_id) const;
  // Whether a log of that round is there, for the callers that only ask.
  bool HasRoundLog(const QString& room_id, int round_id) const {
    return GetRoundLog(room_id, round_id) != nullptr;
  }
  // Removes the room's log; true when there was one. Not saved here.
  bool RemoveRoomLog(const QString& room_id);

  int GetHintCacheCount(const QString& room_id) const;
  // One more hint taken in the room. Not saved here: the round saves right after.
  void AddHintCache(const QString& room_id);
  // Appends the room and saves, unless it is there already.
  void AddSlotCache(const QString& room_id);
  bool InSlotCache(const QString& room_id) const;

  int Level = 0;  // With Xp, what the experience bar showed last.
  int Xp = 0;
  std::vector<OnlineClientRoomLog> Rooms;
  std::vector<QString> LastRoomIds;  // Finished rooms the player dismissed, oldest first.
  MatchInfo LearnMatchInfo;
  int CurrentLearnId = 0;
  int LearnMatchState = 0;
  int LocalOnlineHintId = 0;  // Hints taken online, as this phone counts them.
  int LastSeenMsgId = 0;
  std::vector<HintCacheModel> HintCache;
  std::vector<QString> SlotCache;  // Rooms for which an extra slot was spent.
  KORVEL_RECORD(OnlineLogClass, Level, Xp, Rooms, LastRoomIds, LearnMatchInfo, CurrentLearnId,
                LearnMatchState, LocalOnlineHintId, LastSeenMsgId, HintCache, SlotCache)
};

}  // namespace korvel
