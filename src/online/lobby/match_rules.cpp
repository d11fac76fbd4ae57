/*
 * Turns match data into plain values for display: whose turn it is, a line per round, totals, an
 * outcome and colours. A running match is scored from its round logs, with the opponent's number
 * withheld until the player has played that round, while a finished one takes its totals and
 * winner from the stored result. Nothing is kept between calls.
 */
#include "online/lobby/match_rules.h"

#include <algorithm>

namespace korvel::match_rules {
namespace {

const QColor kWinColour(0x75, 0xFF, 0x00);
const QColor kLoseColour(0xFF, 0x00, 0x00);
const QColor kDrawColour(0x00, 0xEA, 0xFF);

RoundCell Scored(int score) {
  return {.caption = Caption::Score, .shows = RoundCell::Shows::Score, .score = score};
}

}  // namespace

// WaitForResult counts as being asked too, so the state alone does not settle it: a log held for
// the current round id makes the answer false.
bool IsPlayersTurn(const MatchInfo& match, const OnlineLogClass& log) {
  const std::optional<MatchInfo::Player> player = match.GetPlayer();
  if (!player) return false;
  const bool asked = player->state == PlayerMatchState::CanPlay ||
                     player->state == PlayerMatchState::WaitForResult;
  return asked && !log.HasRoundLog(match.room_id, match.current_round_id);
}

// Passes the index of the player's last played round: two logs give 1, none gives -1.
int ShownOpponentTotal(const MatchInfo& match) {
  const int played = static_cast<int>(match.GetThisPlayerRoundsLogs().size());
  return match.GetOpponentTotalScore(played - 1);
}

// Say the player scored 5 and 7 in rounds 0 and 1, and the opponent 4 and 9 in rounds 0 and 2.
// Round 1 then shows OpponentTurn, round 2 shows YourTurn beside a hidden score, and the totals
// are 12 and 4.
MatchScore RunningScore(const MatchInfo& match, int max_rounds) {
  const QString player_id = OnlinePlayerId();
  const std::optional<MatchInfo::Player> opponent = match.GetOppponent();
  MatchScore score;
  const int rounds = std::min(static_cast<int>(match.rounds_logs.size()), max_rounds);
  for (int round = 0; round < rounds; ++round) {
    const auto mine = match.GetPlayerRoundLog(round, player_id);
    const auto theirs = opponent ? match.GetPlayerRoundLog(round, opponent->id)
                                 : std::optional<MatchInfo::PlayerRoundLog>();
    RoundLine line;
    if (mine) {
      line.player = Scored(mine->round_score);
      score.player_total += mine->round_score;
      if (theirs) {
        line.opponent = Scored(theirs->round_score);
        score.opponent_total += theirs->round_score;
      } else {
        line.opponent.caption = Caption::OpponentTurn;
      }
    } else {
      line.player.caption = Caption::YourTurn;
      // The cell's score stays 0, so the withheld number never reaches the screen's data.
      if (theirs) line.opponent = {.caption = Caption::Score, .shows = RoundCell::Shows::Hidden};
    }
    score.rounds.push_back(line);
  }
  return score;
}

MatchScore FinishedScore(const FinishedMatchInfo& info, int max_rounds) {
  const auto mine = info.extra_info.GetPlayerRounds();
  const auto theirs = info.extra_info.GetOpponentRounds();
  // These totals are not summed from the lines, so `max_rounds` cuts lines without changing them.
  MatchScore score{.player_total = info.GetPlayerScore(),
                   .opponent_total = info.GetOpponentScore()};
  const int rounds = std::min(static_cast<int>(std::max(mine.size(), theirs.size())), max_rounds);
  score.rounds.resize(rounds);
  for (int round = 0; round < rounds; ++round) {
    if (round < static_cast<int>(mine.size()))
      score.rounds[round].player = Scored(mine[round].round_score);
    if (round < static_cast<int>(theirs.size())) {
      score.rounds[round].opponent = Scored(theirs[round].round_score);
    }
  }
  return score;
}

Outcome FinishedOutcome(const FinishedMatchInfo& info, const QString& player_id) {
  // Tested first, so a spoiled match stays Spoiled even if it names a winner.
  if (info.match_spoiled) return Outcome::Spoiled;
  if (info.winner_id.isEmpty()) return Outcome::Draw;
  return info.winner_id == player_id ? Outcome::Win : Outcome::Lose;
}

TotalColours RunningColours(int player_total, int opponent_total) {
  if (player_total > opponent_total) return {kWinColour, kLoseColour};
  if (player_total < opponent_total) return {kLoseColour, kWinColour};
  return {kDrawColour, kDrawColour};
}

// Goes by the outcome alone: a winner with the lower total still gets the winning colour.
TotalColours FinishedColours(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return {kWinColour, kLoseColour};
    case Outcome::Lose:
      return {kLoseColour, kWinColour};
    case Outcome::Draw:
    case Outcome::Spoiled:
      break;
  }
  return {kDrawColour, kDrawColour};
}

}  // namespace korvel::match_rules
