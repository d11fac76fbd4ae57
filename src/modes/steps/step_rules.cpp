/*
 * Holds the rules of steps as plain functions without a board: points and stars, whether a day
 * sent by the server can be played to its end, which letter to hint next, and how much of a saved
 * log can be restored. FinishableDay is the full check of a day and builds on the smaller ones;
 * FindHintWord and RestorableStepLog read the same log entries.
 */
#include "modes/steps/step_rules.h"

#include <algorithm>
#include <set>

#include "board/board.h"

namespace korvel {
namespace {

constexpr int kLegendRows = 4;
constexpr int kMonthStarredSteps = 5;

}  // namespace

const PointsTable& DefaultPoints() {
  static const PointsTable points = {{2, 15}, {3, 20}, {4, 25}, {5, 35}, {6, 55}, {7, 75}};
  return points;
}

// A length missing from the table scores nothing: by the default points, 7 letters give 75 and 8
// give 0.
int WordPoints(const PointsTable& points, int length) {
  const auto found = points.find(length);
  return found == points.end() ? 0 : found->second;
}

// The last step gives 3 however short the day is. Six steps give 1, 1, 2, 2, 3, 3; four give 1, 1,
// 2, 3.
int DayStars(int step_id, int step_count) {
  if (step_id + 1 == step_count) return 3;
  if (step_id <= 1) return 1;
  return step_id == 4 ? 3 : 2;
}

// Steps 0, 2 and 4 give a star each; any other id, negative ones included, gives none.
int MonthStars(int step_id) {
  return step_id >= 0 && step_id < kMonthStarredSteps && step_id % 2 == 0 ? 1 : 0;
}

QDate DayDate(const QString& date) {
  // Qt's ISO reading takes other separators and ignores what follows the day.
  const QDate day = QDate::fromString(date, Qt::ISODate);
  // Writing the day back must yield the very same text, so one with a time after the day is
  // refused.
  return day.isValid() && day.toString(Qt::ISODate) == date ? day : QDate();
}

int StepPoints(const std::vector<QString>& words, const PointsTable& points) {
  int total = 0;
  for (const QString& word : words) total += WordPoints(points, static_cast<int>(word.size()));
  return total;
}

bool IsPlayableDay(const DailyChallangeDataModel& day) {
  if (!DayDate(day.Date).isValid()) return false;
  // There may be more steps than thresholds; only those with a threshold are checked.
  if (day.stps.empty() || day.D.Data.size() < day.stps.size()) return false;
  for (size_t step_id = 0; step_id < day.stps.size(); ++step_id) {
    const ChallangeModel& step = day.D.Data[step_id];
    if (step.MainWord.isEmpty() || step.Words.empty()) return false;
    if (std::ranges::any_of(step.Words, &QString::isEmpty)) return false;
    // Otherwise the step could never end.
    if (StepPoints(step.Words, DefaultPoints()) < day.stps[step_id]) return false;
  }
  return true;
}

QString PersianLetters(QString text) {
  static constexpr QChar kArabicKaf(0x0643), kPersianKaf(0x06A9);
  static constexpr QChar kArabicYeh(0x064A), kAlefMaksura(0x0649), kPersianYeh(0x06CC);
  static constexpr QChar kZeroWidthNonJoiner(0x200C);
  text.replace(kArabicKaf, kPersianKaf).replace(kArabicYeh, kPersianYeh);
  text.replace(kAlefMaksura, kPersianYeh);
  // Dropping the joiner also shortens the word, and so changes the points it scores.
  return text.remove(kZeroWidthNonJoiner);
}

bool IsSpeltBy(const QString& word, const QString& wheel) {
  QString left = WordCharReplacer(wheel);
  for (const QChar letter : WordCharReplacer(word)) {
    const qsizetype at = left.indexOf(letter);
    if (at < 0) return false;
    // Each letter of the wheel serves once, so a word with a double letter needs that letter twice
    // on the wheel.
    left.remove(at, 1);
  }
  return true;
}

// Twins are compared in the wheel's spelling, so two answers that differ only as sent still count
// as the same.
bool CanFindEveryAnswer(const std::vector<QString>& answers, const QString& wheel) {
  std::set<QString> swiped;
  for (const QString& answer : answers) {
    if (answer.isEmpty() || !IsSpeltBy(answer, wheel)) return false;
    // A swipe finds one answer only, so a twin could never be found.
    if (!swiped.insert(WordCharReplacer(answer)).second) return false;
  }
  return true;
}

std::optional<DailyChallangeDataModel> FinishableDay(DailyChallangeDataModel day) {
  // The letters are unified before the checks, because IsPlayableDay scores words by their length.
  for (ChallangeModel& step : day.D.Data) {
    step.MainWord = PersianLetters(step.MainWord);
    step.FirstShuffle = PersianLetters(step.FirstShuffle);
    for (QString& word : step.Words) word = PersianLetters(word);
  }
  // Also makes sure that every threshold has its step, which the indexing below relies on.
  if (!IsPlayableDay(day)) return std::nullopt;
  for (size_t step_id = 0; step_id < day.stps.size(); ++step_id) {
    const ChallangeModel& step = day.D.Data[step_id];
    // The wheel shows the first order when there is one.
    const QString& wheel = step.FirstShuffle.isEmpty() ? step.MainWord : step.FirstShuffle;
    if (std::ssize(step.Words) > kMostStepAnswers || !CanFindEveryAnswer(step.Words, wheel)) {
      return std::nullopt;
    }
  }
  return day;
}

DayOrder OrderOfDay(int day_id, int saved_day_id) {
  if (day_id == saved_day_id) return DayOrder::kSame;
  // Day ids grow day by day; -1 is saved when no day has been played.
  return day_id > saved_day_id ? DayOrder::kLater : DayOrder::kEarlier;
}

int ShortestWordLength(const std::vector<QString>& words) {
  if (words.empty()) return 0;
  return static_cast<int>(std::ranges::min(words, {}, &QString::size).size());
}

int LongestWordLength(const std::vector<QString>& words) {
  if (words.empty()) return 0;
  return static_cast<int>(std::ranges::max(words, {}, &QString::size).size());
}

// Goes through the words in order and opens one fully before the next. A word of 4 letters without
// an entry gives depth 0; an entry with Depth 0 gives 1; one with Depth 3 gives 4, which is past
// the end, so the search moves on.
std::optional<HintChoice> FindHintWord(const std::vector<QString>& words,
                                       const std::vector<int>& found_log,
                                       const std::vector<DCHintWordLogClass>& hint_log,
                                       const std::vector<QString>* previous_words) {
  for (int id = 0; id < std::ssize(words); ++id) {
    if (std::ranges::count(found_log, id) > 0) continue;
    if (previous_words && std::ranges::count(*previous_words, words[id]) > 0) continue;
    const auto hinted = std::ranges::find(hint_log, id, &DCHintWordLogClass::WordId);
    if (hinted == hint_log.end()) return HintChoice{id, 0};
    const int depth = hinted->Depth + 1;
    if (depth < words[id].size()) return HintChoice{id, depth};
  }
  return std::nullopt;
}

// Keeps the first valid entry for each word and drops the rest; the day id and step number are
// copied unchanged.
DCCurDayLogClass RestorableStepLog(const DCCurDayLogClass& log, const std::vector<QString>& words) {
  const int word_count = static_cast<int>(words.size());
  DCCurDayLogClass restorable = log;
  restorable.Log.clear();
  std::set<int> found;
  for (const int id : log.Log) {
    if (id < 0 || id >= word_count || found.contains(id)) continue;
    // One word is left to find: with 3 words and a log of 0, 2, 1, only 0 and 2 are kept.
    if (std::ssize(found) + 1 == word_count) break;  // Only forming a word ends a step.
    found.insert(id);
    restorable.Log.push_back(id);
  }
  restorable.HintLog.Log.clear();
  std::set<int> hinted;
  for (DCHintWordLogClass hint : log.HintLog.Log) {
    // Words are settled first, so that a hint for a restored word is dropped while one for the
    // word left out above survives.
    if (hint.WordId < 0 || hint.WordId >= word_count || found.contains(hint.WordId)) continue;
    if (!hinted.insert(hint.WordId).second) continue;
    // Keeps the depth on a letter of the word, which must not be empty or the upper bound would
    // fall below 0.
    hint.Depth = std::clamp(hint.Depth, 0, static_cast<int>(words[hint.WordId].size()) - 1);
    restorable.HintLog.Log.push_back(hint);
  }
  return restorable;
}

std::vector<LegendRow> LegendRows(int base_length, int max_length, const PointsTable& points) {
  std::vector<LegendRow> rows;
  // Starts at the shortest length and stops after four rows: lengths 2 to 7 list only 2, 3, 4 and
  // 5. If the shortest exceeds the longest, there are no rows.
  for (int letters = base_length; letters <= max_length && std::ssize(rows) < kLegendRows;
       ++letters) {
    rows.push_back({letters, WordPoints(points, letters)});
  }
  return rows;
}

}  // namespace korvel
