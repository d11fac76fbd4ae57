/*
 * Works out what an online round is played with and how its result is told, from the arguments
 * alone and without shared state. MakeRoundSetup checks the match, filters its words through
 * AvailableRoundWords and only then settles the lengths, so these describe the words really left.
 * The remaining functions turn a round's number, time, words and ending into texts and scores.
 */
#include "online/round/round_rules.h"

#include <algorithm>

#include "board/board.h"

namespace korvel {
namespace {

constexpr char kRoundWord[] = "دست ";
constexpr const char* kRoundNumbers[] = {"اول", "دوم", "سوم"};
constexpr char kEndState[] = "inLvl_";

bool Contains(const std::vector<QString>& words, const QString& word) {
  return std::ranges::count(words, word) > 0;
}

}  // namespace

std::vector<QString> AvailableRoundWords(const std::vector<QString>& words,
                                         const std::vector<QString>& previous_words) {
  std::vector<QString> found;
  for (const QString& word : previous_words) found.push_back(WordCharReplacer(word));
  std::vector<QString> available;
  std::vector<QString> shown;  // As the board tells them apart.
  for (const QString& word : words) {
    const QString on_board = WordCharReplacer(word);
    // Compared in the board's spelling but returned in the match's: with A found earlier, the
    // words A, B, B, C leave B, C.
    if (on_board.isEmpty() || Contains(found, on_board) || Contains(shown, on_board)) continue;
    available.push_back(word);
    shown.push_back(on_board);
  }
  return available;
}

std::optional<RoundSetup> MakeRoundSetup(const MatchInfo& match, const QString& player_id) {
  const std::optional<RoundConfigModel> config = match.GetCurrentRoundConfig();
  if (match.room_id.isEmpty() || !config || config->round_time <= 0) return std::nullopt;
  RoundSetup round{
      .room_id = match.room_id,
      .round_id = match.current_round_id,
      .gameplay = match.current_round_gameplay,
      .previous_words = match.GetPlayerPrevRoundsFoundWords(player_id),
      .round_time = config->round_time,
      .hint_limit = std::max(0, config->hint_limit),
  };
  round.gameplay.words = AvailableRoundWords(round.gameplay.words, round.previous_words);
  // Tested after the filter, since a round whose words were all found earlier has nothing to play.
  if (round.gameplay.main_word.isEmpty() || round.gameplay.words.empty()) return std::nullopt;

  const MatchInfo::GeneratorRuleResponseModel& rule = round.gameplay.rule;
  // Both bounds come from the rule or neither does: a rule of 5 to 3 is refused, and words of 3
  // and 6 letters give 3 to 6.
  const bool lengths_given =
      rule.min_word_length > 0 && rule.max_word_length >= rule.min_word_length;
  round.min_word_length =
      lengths_given ? rule.min_word_length : ShortestWordLength(round.gameplay.words);
  round.max_word_length =
      lengths_given ? rule.max_word_length : LongestWordLength(round.gameplay.words);
  round.points = rule.GetWordsPointsAsDictionary();
  return round;
}

QString RoundNumberText(int round_id) {
  // Rounds count from 0: 2 is the third, and 3 falls back to the first.
  const bool named = round_id >= 0 && round_id < std::ssize(kRoundNumbers);
  return QString(kRoundWord) + kRoundNumbers[named ? round_id : 0];
}

QString RoundEndState(int seconds_left) {
  // 42 seconds give "inLvl_42"; a negative time gives "inLvl_0".
  return kEndState + QString::number(std::max(0, seconds_left));
}

RoundStats RoundScores(const std::vector<WordTimeLog>& words,
                       const MatchInfo::GeneratorRuleResponseModel& rule) {
  RoundStats stats;
  // Ordered by length from kShortest: a word of 5 letters goes to index 2, Words5Count.
  int* counts[] = {&stats.Words3Count, &stats.Words4Count, &stats.Words5Count, &stats.Words6Count,
                   &stats.Words7Count};
  for (const WordTimeLog& found : words) {
    const qsizetype length = found.word.size();
    if (length >= RoundStats::kShortest && length <= RoundStats::kLongest) {
      ++*counts[length - RoundStats::kShortest];
    }
  }
  // Needs the finished counts, so it follows the loop.
  stats.CalcScores(rule);
  return stats;
}

Texts EndRoundTitle(EndRoundMode mode) {
  switch (mode) {
    case EndRoundMode::Timeout:
      return Texts::Online_EndMenu_Timeout;
    case EndRoundMode::EndByUser:
      return Texts::Online_EndMenu_EndByUser;
    case EndRoundMode::FoundWords:
      return Texts::Online_EndMenu_Great;
    case EndRoundMode::IsSurrender:
      return Texts::Online_EndMenu_Surrender;
  }
  // Reached only by a value outside the enum.
  return Texts::Online_EndMenu_EndByUser;
}

}  // namespace korvel
