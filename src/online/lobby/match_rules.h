#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "online/log/online_log_class.h"
#include "online/match/finished_match_info.h"
#include "online/match/match_info.h"

// What the online screens show of a match, decided apart from the screens.
namespace korvel::match_rules {

// Whether the player is to play the match's current round. The server may still ask for a round
// that the phone has played and sent already: then it is the opponent's turn.
bool IsPlayersTurn(const MatchInfo& match, const OnlineLogClass& log);

// The opponent's total as the list shows it: only over the rounds the player has played, so that
// a score of a round still to be played stays hidden.
int ShownOpponentTotal(const MatchInfo& match);

// The caption over a round's score.
enum class Caption { None, Score, YourTurn, OpponentTurn };

struct RoundCell {
  enum class Shows { Nothing, Score, Hidden };
  Caption caption = Caption::None;
  Shows shows = Shows::Nothing;
  int score = 0;
};

struct RoundLine {
  RoundCell player;
  RoundCell opponent;
};

struct MatchScore {
  std::vector<RoundLine> rounds;
  int player_total = 0;
  int opponent_total = 0;  // Over the rounds whose score the player may see.
};

// A running match, round by round, for the first `max_rounds` rounds that have a log: the
// opponent's score of a round the player has not played is hidden and left out of the total.
MatchScore RunningScore(const MatchInfo& match, int max_rounds);
// A finished match: each player's rounds fill the lines from the top, in round order.
MatchScore FinishedScore(const FinishedMatchInfo& info, int max_rounds);

enum class Outcome { Win, Lose, Draw, Spoiled };
Outcome FinishedOutcome(const FinishedMatchInfo& info, const QString& player_id);

// The colours of the two totals, the player's first.
struct TotalColours {
  QColor player;
  QColor opponent;
};
TotalColours RunningColours(int player_total, int opponent_total);
TotalColours FinishedColours(Outcome outcome);

}  // namespace korvel::match_rules
