/*
 * Answers questions about a match from its player list and round logs: who plays, who scored what,
 * which words were found. The player's side is found by the online id in the current profile, read
 * anew at each query, and the opponent is the first entry with another id. Results are copies, so
 * they outlast a change of the match; absent data gives an empty optional, an empty list or 0.
 */
#include "online/match/match_info.h"

#include <algorithm>

#include "core/profile/profile.h"

namespace korvel {
namespace {

using PlayerRoundLog = MatchInfo::PlayerRoundLog;

// The pointer leads into the round's own list, so it holds only while that list is unchanged.
// Public methods copy what it points to.
const PlayerRoundLog* FindLog(const MatchInfo::RoundLog& round, const QString& player_id) {
  const auto found = std::ranges::find(round.players_logs, player_id, &PlayerRoundLog::id);
  return found == round.players_logs.end() ? nullptr : &*found;
}

const PlayerRoundLog* FindOtherLog(const MatchInfo::RoundLog& round, const QString& player_id) {
  const auto found = std::ranges::find_if(
      round.players_logs, [&](const PlayerRoundLog& log) { return log.id != player_id; });
  return found == round.players_logs.end() ? nullptr : &*found;
}

// The opponent's score over the first `round_count` rounds.
int OpponentScore(const MatchInfo& match, size_t round_count) {
  const QString player_id = OnlinePlayerId();
  int score = 0;
  // The smaller of the two counts is the bound, so asking for more rounds than are logged just
  // sums those there are.
  for (size_t round = 0; round < std::min(round_count, match.rounds_logs.size()); ++round) {
    if (const PlayerRoundLog* log = FindOtherLog(match.rounds_logs[round], player_id)) {
      score += log->round_score;
    }
  }
  return score;
}

}  // namespace

QString OnlinePlayerId() { return CurrentProfile().NewOnline._id; }

// Spaces around the number are allowed: " 7 " gives 7. "7a", "-2", empty text and numbers too
// large for an int give none.
std::optional<int> AvatarNumber(const QString& avatar_id) {
  bool ok = false;
  const int number = avatar_id.trimmed().toInt(&ok);
  if (!ok || number < 0) return std::nullopt;
  return number;
}

std::map<int, int> MatchInfo::GeneratorRuleResponseModel::GetWordsPointsAsDictionary() const {
  std::map<int, int> points;
  // emplace keeps the first rule for a length: with 5 and then 8 points for three letters, the map
  // holds 5.
  for (const PointRuleModel& rule : words_points) points.emplace(rule.word_length, rule.point);
  return points;
}

std::optional<MatchInfo::Player> MatchInfo::GetPlayer() const {
  const auto found = std::ranges::find(players, OnlinePlayerId(), &Player::id);
  if (found == players.end()) return std::nullopt;
  return *found;
}

// None until somebody other than the player is in the list.
std::optional<MatchInfo::Player> MatchInfo::GetOppponent() const {
  const QString player_id = OnlinePlayerId();
  const auto found =
      std::ranges::find_if(players, [&](const Player& player) { return player.id != player_id; });
  if (found == players.end()) return std::nullopt;
  return *found;
}

std::optional<MatchInfo::PlayerMatchResult> MatchInfo::GetPlayerMatchResult() const {
  const auto& results = match_result.players_match_result;
  const auto found = std::ranges::find(results, OnlinePlayerId(), &PlayerMatchResult::id);
  if (found == results.end()) return std::nullopt;
  return *found;
}

// None as well when current_round_id lies outside the configured rounds.
std::optional<RoundConfigModel> MatchInfo::GetCurrentRoundConfig() const {
  return event_info.room_config.match_config.GetRoundConfig(current_round_id);
}

int MatchInfo::GetPlayerTotalScore() const {
  int score = 0;
  for (const PlayerRoundLog& log : GetThisPlayerRoundsLogs()) score += log.round_score;
  return score;
}

int MatchInfo::GetOpponentTotalScore() const { return OpponentScore(*this, rounds_logs.size()); }

int MatchInfo::GetOpponentTotalScore(int round_id) const {
  // Must come before the cast, which would turn a negative number into a huge count and sum all
  // rounds.
  if (round_id < 0) return 0;
  // The given round counts too: round_id 1 sums rounds 0 and 1. Adding 1 after the cast keeps the
  // largest int from overflowing.
  return OpponentScore(*this, static_cast<size_t>(round_id) + 1);
}

// The round number is the position in rounds_logs. None stands for a round out of range and for a
// round that the player has no log in.
std::optional<PlayerRoundLog> MatchInfo::GetPlayerRoundLog(int round_id,
                                                           const QString& player_id) const {
  if (round_id < 0 || round_id >= static_cast<int>(rounds_logs.size())) return std::nullopt;
  const PlayerRoundLog* log = FindLog(rounds_logs[round_id], player_id);
  if (!log) return std::nullopt;
  return *log;
}

// Rounds without a log of that player are skipped, so the result can be shorter than rounds_logs
// and its positions need not be round numbers.
std::vector<PlayerRoundLog> MatchInfo::GetPlayerRoundsLogs(const QString& player_id) const {
  std::vector<PlayerRoundLog> logs;
  for (const RoundLog& round : rounds_logs) {
    if (const PlayerRoundLog* log = FindLog(round, player_id)) logs.push_back(*log);
  }
  return logs;
}

std::vector<PlayerRoundLog> MatchInfo::GetThisPlayerRoundsLogs() const {
  return GetPlayerRoundsLogs(OnlinePlayerId());
}

// Takes in every logged round, with no cut at the current one. Words keep round order, and one
// found in two rounds appears twice.
std::vector<QString> MatchInfo::GetPlayerPrevRoundsFoundWords(const QString& player_id) const {
  std::vector<QString> words;
  for (const PlayerRoundLog& log : GetPlayerRoundsLogs(player_id)) {
    for (const WordTimeLog& found : log.found_words) words.push_back(found.word);
  }
  return words;
}

}  // namespace korvel
