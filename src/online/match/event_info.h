#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

struct RoundConfigModel {
  int round_time = 0;  // Seconds.
  int hint_limit = 0;
  KORVEL_RECORD(RoundConfigModel, round_time, hint_limit)
};

struct RoomConfig_MatchConfig {
  // None for a round that the configuration does not name.
  std::optional<RoundConfigModel> GetRoundConfig(int round_id) const;

  std::vector<RoundConfigModel> rounds_config;  // By round number.
  KORVEL_RECORD(RoomConfig_MatchConfig, rounds_config)
};

struct RoomConfig {
  RoomConfig_MatchConfig match_config;
  KORVEL_RECORD(RoomConfig, match_config)
};

// The online event that a match belongs to.
struct EventInfo {
  QString title;  // Also its identity: rooms are matched by it.
  QString description;
  RoomConfig room_config;
  KORVEL_RECORD(EventInfo, title, description, room_config)
};

}  // namespace korvel
