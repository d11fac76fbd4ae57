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
