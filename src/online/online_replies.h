#pragma once

#include <QString>
#include <vector>

#include "core/messages/msg_class.h"
#include "engine/data/record.h"
#include "online/match/match_info.h"

namespace korvel {

enum class OnlineHintStateEnum {
  Success = 0,
  NotEnoughGem = 1,
  LastHintIsLess = 2,  // The count sent is below the server's.
};

// The reply to a hint delivery.
struct OnlineHintResponse {
  int last_hint = 0;     // The server's count after it.
  int gem = 0;           // The player's gems on the server.
  int delivery_tag = 0;  // The count sent, echoed.
  OnlineHintStateEnum state = OnlineHintStateEnum::Success;
  KORVEL_RECORD(OnlineHintResponse, last_hint, gem, delivery_tag, state)
};

struct ExtraSlotConsume {
  bool status = false;
  KORVEL_RECORD(ExtraSlotConsume, status)
};

// The online inbox.
struct OnlineMessages {
  std::vector<MsgClass> messages;
  KORVEL_RECORD(OnlineMessages, messages)
};

// The reply to the tutorial match's result.
struct WinTutrorialResponse {
  int prize = 0;
  int new_xp = 0;
  LevelsMaxXp new_level_info;
  int new_level = 0;
  KORVEL_RECORD(WinTutrorialResponse, prize, new_xp, new_level_info, new_level)
};

// The nicknames the player has reported.
struct OnlineReportClass {
  std::vector<QString> NickNames;
  KORVEL_RECORD(OnlineReportClass, NickNames)
};

}  // namespace korvel
