/*
 * Derives both sides' scores of a finished match from its round logs, on each call anew.
 */
#include "online/match/finished_match_info.h"

#include <algorithm>

namespace korvel {

// Rounds without a fitting log are left out, so a position here is not a round number: logs in
// rounds 0 and 2 give two entries.
std::vector<MatchInfo::PlayerRoundLog> FinishedMatchExtraInfo::GetRounds(bool opponent) const {
  const QString player_id = OnlinePlayerId();
  std::vector<MatchInfo::PlayerRoundLog> rounds;
  for (const MatchInfo::RoundLog& round : rounds_logs) {
    const auto found = std::ranges::find_if(
        round.players_logs,
        [&](const MatchInfo::PlayerRoundLog& log) { return (log.id == player_id) != opponent; });
    if (found != round.players_logs.end()) rounds.push_back(*found);
  }
  return rounds;
}

int FinishedMatchInfo::GetPlayerScore() const { return GetScore(extra_info.GetPlayerRounds()); }

int FinishedMatchInfo::GetOpponentScore() const { return GetScore(extra_info.GetOpponentRounds()); }

int FinishedMatchInfo::GetScore(const std::vector<MatchInfo::PlayerRoundLog>& rounds_log) {
  int score = 0;
  for (const MatchInfo::PlayerRoundLog& log : rounds_log) score += log.round_score;
  return score;
}

}  // namespace korvel
