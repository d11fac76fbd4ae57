#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/text/language_manager.h"
#include "modes/steps/steps.h"
#include "online/match/match_info.h"
#include "online/match/round_stats.h"

// The rules of an online round, as plain functions of the match and the player's record.
namespace korvel {

// Why a round ended.
enum class EndRoundMode { Timeout = 0, EndByUser = 1, FoundWords = 2, IsSurrender = 3 };

// What a round is played with, taken from the match when it starts: later updates of the match
// replace the whole record, and change nothing of a round in play.
struct RoundSetup {
  QString room_id;
  int round_id = 0;
  // The letters, and the words left to find: those of earlier rounds are out, and each word
  // stands once, in the server's order.
  MatchInfo::CurrentRoundGameplay gameplay;
  std::vector<QString> previous_words;  // What the player found in the match's earlier rounds.
  int round_time = 0;                   // Seconds.
  int hint_limit = 0;
  // The words the round accepts, the rule's unless it names none that its words could be.
  int min_word_length = 0;
  int max_word_length = 0;
  PointsTable points;
};

// None when the match does not tell how to play its current round: no room, no configuration of
// that round or no time on its clock, no letters, or no word left to find.
std::optional<RoundSetup> MakeRoundSetup(const MatchInfo& match, const QString& player_id);

// The words of a round without those found before, each once: a word that the board cannot tell
// from an earlier one (an alef with madda is a plain alef there) counts as that one.
std::vector<QString> AvailableRoundWords(const std::vector<QString>& words,
                                         const std::vector<QString>& previous_words);

// "دست اول" and the like, in typing order. A round beyond the third is called the first.
QString RoundNumberText(int round_id);

// How the round's record tells what was left on the clock when it was sent.
QString RoundEndState(int seconds_left);

// The found words by length, 3 to 7 letters, and their points under the round's rule.
RoundStats RoundScores(const std::vector<WordTimeLog>& words,
                       const MatchInfo::GeneratorRuleResponseModel& rule);

// The end-of-round panel's title.
Texts EndRoundTitle(EndRoundMode mode);

}  // namespace korvel
