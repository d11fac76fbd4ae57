#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "board/board.h"
#include "engine/http/http.h"
#include "modes/steps/steps.h"

namespace korvel {

// The form of a level request, in the order the script reads it. `design_id` asks for that design
// again, unless it is -1.
HttpFields CrossyLevelForm(int design_id, int level_number, const QString& access_value);

// The design of a reply's `Ds`, deciphered with `password`: nothing unless it reads as a design
// that the board can lay out as it was designed.
std::optional<CrossyLevelDataModel> DecodeCrossyDesign(const QString& ds, const QString& password);

// A design with a wheel, at least one word, no empty word, a table of at least one cell and every
// word inside it.
bool IsPlayableDesign(const CrossyLevelDataModel& design);

// The largest grid, in cells a side, whose letters the smallest window still shows readably.
inline constexpr int kLargestReadableGrid = 10;

// The design as it is played, its letters in Persian form; nothing when its grid is too large to
// read or one of its answers could never be found.
std::optional<CrossyLevelDataModel> FinishableDesign(CrossyLevelDataModel design);

// The indexes of a saved log that can be put back: in range, once each, in the order saved.
std::vector<int> RestorableIndexes(const std::vector<int>& log, int count);
// The hint entries that can be put back: of words in range and not found.
std::vector<DCHintWordLogClass> RestorableHints(const std::vector<DCHintWordLogClass>& log,
                                                const std::vector<int>& found, int count);

// The word the next hint opens: that of the last hint while it has a letter to show, else the
// longest word with one. `has_hidden_letter(id)` gives the first hidden letter of a word, if any.
struct CrossyHint {
  int word_id = 0;
  int depth = 0;
};
std::optional<CrossyHint> FindCrossyHint(
    const std::vector<QString>& words, const std::vector<int>& found,
    const std::vector<DCHintWordLogClass>& hint_log,
    const std::function<std::optional<int>(int word_id)>& first_hidden_letter);

// A counter read from a save: a negative one counts as 0.
int CounterOf(const SafeInt& counter);

}  // namespace korvel
