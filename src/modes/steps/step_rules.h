#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "modes/steps/step_records.h"

// The rules of a scored step, as plain functions of their data.
namespace korvel {

// Points by word length. A length without an entry scores 0.
using PointsTable = std::map<int, int>;
const PointsTable& DefaultPoints();
int WordPoints(const PointsTable& points, int length);

// Stars of the day after step `step_id` of `step_count`: the last step of a day brings three.
int DayStars(int step_id, int step_count);
// Stars that step `step_id` adds to the month: one for every other step, five steps at most.
int MonthStars(int step_id);

// The date of a day, yyyy-MM-dd and nothing else; invalid otherwise.
QDate DayDate(const QString& date);

// The points of all the answers of a step.
int StepPoints(const std::vector<QString>& words, const PointsTable& points);

// A day can be played when it has a date, at least one step, a design for every threshold, and
// steps whose letters and answers are there and whose answers can reach their threshold.
bool IsPlayableDay(const DailyChallangeDataModel& day);

// Letters as the wheel and the tiles draw them: Arabic kaf and yeh (and alef maksura, which
// servers send for yeh) become the Persian letters, and zero-width non-joiners, which no tile
// can show, are dropped.
QString PersianLetters(QString text);

// The wheel's letters spell `word`, each letter used at most as often as the wheel has it. Alef
// with madda is swiped as alef.
bool IsSpeltBy(const QString& word, const QString& wheel);

// Every answer can be found: each is spelt by the wheel, and no two are swiped alike.
bool CanFindEveryAnswer(const std::vector<QString>& answers, const QString& wheel);

// The most answers a step may hold: as many as the largest of the main levels, so that the rows of
// found words never grow smaller than those the board already shows.
inline constexpr int kMostStepAnswers = 24;

// The day as it is played, its letters in Persian form; nothing when it is not playable or one of
// its steps could never be finished.
std::optional<DailyChallangeDataModel> FinishableDay(DailyChallangeDataModel day);

// A day reached from the one saved: the same day goes on, a later one starts afresh, and an
// earlier one is over, whatever a server sends, since its prizes have been paid.
enum class DayOrder { kSame, kLater, kEarlier };
DayOrder OrderOfDay(int day_id, int saved_day_id);

// The words of a step, shortest and longest, in letters; 0 for none.
int ShortestWordLength(const std::vector<QString>& words);
int LongestWordLength(const std::vector<QString>& words);

// The next letter that a hint reveals: of the first word in the server's order that is neither
// found nor, when given, among `previous_words`, the letter after those already revealed.
struct HintChoice {
  int word_id = 0;
  int depth = 0;
};
std::optional<HintChoice> FindHintWord(const std::vector<QString>& words,
                                       const std::vector<int>& found_log,
                                       const std::vector<DCHintWordLogClass>& hint_log,
                                       const std::vector<QString>* previous_words = nullptr);

// The log as it can be put back on a step of these words: word indices in range, once each, and
// never all of them; hints of words in range and not found, once a word, within the word.
DCCurDayLogClass RestorableStepLog(const DCCurDayLogClass& log, const std::vector<QString>& words);

// The rows of the scoring legend, at most four: words of base_length letters and longer.
struct LegendRow {
  int letters = 0;
  int points = 0;
};
std::vector<LegendRow> LegendRows(int base_length, int max_length, const PointsTable& points);

}  // namespace korvel
