/*
 * Finds a round's settings by list position: with three entries, 0 to 2 answer.
 */
#include "online/match/event_info.h"

namespace korvel {

std::optional<RoundConfigModel> RoomConfig_MatchConfig::GetRoundConfig(int round_id) const {
  if (round_id < 0 || round_id >= static_cast<int>(rounds_config.size())) return std::nullopt;
  return rounds_config[round_id];
}

}  // namespace korvel
