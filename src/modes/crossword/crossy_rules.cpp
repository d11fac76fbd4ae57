/*
 * Prepares level requests, turns an enciphered reply into a design, and rebuilds saved progress
 * and hints from untidy logs. The functions keep no state: each works on its arguments and answers
 * with an empty result when the data cannot be used. IsPlayableDesign is the shared gate:
 * DecodeCrossyDesign asks it about the raw design, and FinishableDesign asks it again once the
 * letters are converted, before the grid size and the wheel are judged.
 */
#include "modes/crossword/crossy_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/profile/abc.h"
#include "core/profile/storage_manager.h"
#include "core/requests/new_server_access.h"

namespace korvel {
namespace {

constexpr double kLargestTable = 100;  // Cells a side; far beyond what a phone could show.

// Numbers of a design are read as whole cells, cut towards zero.
std::optional<int> WholeCells(double value) {
  // The range is checked before the cast because converting a NaN or a number too large for an int
  // is undefined behaviour. 3.9 gives 3, while -0.5 and 100.5 give nothing.
  if (!std::isfinite(value) || value < 0 || value > kLargestTable) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

HttpFields CrossyLevelForm(int design_id, int level_number, const QString& access_value) {
  HttpFields form = {{"order", "gt"}, {"lvlNm", QString::number(level_number)}};
  if (design_id != -1) form.emplace_back("dId", QString::number(design_id));
  form.emplace_back("auth", access_value);
  form.emplace_back("os", NewServerAccess::OsType);
  return form;
}

std::optional<CrossyLevelDataModel> DecodeCrossyDesign(const QString& ds, const QString& password) {
  const std::optional<QString> text = ABC::De(ds, password);
  if (!text) return std::nullopt;
  std::optional<CrossyLevelDataModel> design =
      StorageManager::FromJson<CrossyLevelDataModel>(*text);
  if (!design || !IsPlayableDesign(*design)) return std::nullopt;
  return design;
}

bool IsPlayableDesign(const CrossyLevelDataModel& design) {
  const CrossyVector& table = design.Options.Pattern.TableSize;
  const std::optional<int> rows = WholeCells(table.x);
  const std::optional<int> columns = WholeCells(table.y);
  if (design.word.isEmpty() || design.Words.empty() || !rows || !columns || *rows < 1 ||
      *columns < 1) {
    return false;
  }
  return std::ranges::all_of(design.Words, [&](const CrossyWordModel& answer) {
    const std::optional<int> row = WholeCells(answer.Pattern.Position.x);
    const std::optional<int> column = WholeCells(answer.Pattern.Position.y);
    if (answer.word.isEmpty() || !row || !column) return false;
    const int last = static_cast<int>(answer.word.size()) - 1;
    const bool across = answer.Pattern.Direction == 0;
    // Only the last letter needs checking, as the start is never negative. A word of 4 letters
    // across from column 2 ends at 2 + 3 = 5, which is outside a table of 5 columns; from column 1
    // it fits.
    return *row + (across ? 0 : last) < *rows && *column + (across ? last : 0) < *columns;
  });
}

std::optional<CrossyLevelDataModel> FinishableDesign(CrossyLevelDataModel design) {
  // Every text is converted before the checks, so that the answers and the wheel are compared in
  // the same letters that are then returned for play.
  design.word = PersianLetters(design.word);
  design.Options.FirstShuffle = PersianLetters(design.Options.FirstShuffle);
  for (CrossyWordModel& answer : design.Words) answer.word = PersianLetters(answer.word);
  for (QString& word : design.ExWords) word = PersianLetters(word);
  if (!IsPlayableDesign(design)) return std::nullopt;
  const CrossyVector& table = design.Options.Pattern.TableSize;
  // Sizes are cut to whole cells, so 10.9 still counts as 10 and passes; 11 is refused.
  if (table.x >= kLargestReadableGrid + 1 || table.y >= kLargestReadableGrid + 1) {
    return std::nullopt;
  }
  // The wheel shows the first order when there is one.
  const QString& wheel =
      design.Options.FirstShuffle.isEmpty() ? design.word : design.Options.FirstShuffle;
  if (!CanFindEveryAnswer(design.GetWords(), wheel)) return std::nullopt;
  return design;
}

std::vector<int> RestorableIndexes(const std::vector<int>& log, int count) {
  std::vector<int> indexes;
  std::set<int> seen;
  for (const int index : log) {
    // The range is tested first, so a bad index never enters `seen`. With a count of 3, the log 2,
    // 5, 2, 0 gives 2, 0.
    if (index >= 0 && index < count && seen.insert(index).second) indexes.push_back(index);
  }
  return indexes;
}

std::vector<DCHintWordLogClass> RestorableHints(const std::vector<DCHintWordLogClass>& log,
                                                const std::vector<int>& found, int count) {
  std::vector<DCHintWordLogClass> hints;
  for (const DCHintWordLogClass& hint : log) {
    // Entries keep their order, which FindCrossyHint relies on when it takes the last one as the
    // latest hint.
    if (hint.WordId < 0 || hint.WordId >= count || hint.Depth < 0) continue;
    if (std::ranges::count(found, hint.WordId) > 0) continue;
    hints.push_back(hint);
  }
  return hints;
}

std::optional<CrossyHint> FindCrossyHint(
    const std::vector<QString>& words, const std::vector<int>& found,
    const std::vector<DCHintWordLogClass>& hint_log,
    const std::function<std::optional<int>(int word_id)>& first_hidden_letter) {
  const int count = static_cast<int>(words.size());
  const auto check = [&](int id) -> std::optional<CrossyHint> {
    // Leaves early, so `first_hidden_letter` is only asked about a word that exists and is not
    // found yet.
    if (id < 0 || id >= count || std::ranges::count(found, id) > 0) return std::nullopt;
    const std::optional<int> depth = first_hidden_letter(id);
    if (!depth) return std::nullopt;
    return CrossyHint{id, *depth};
  };
  if (!hint_log.empty()) {
    if (const std::optional<CrossyHint> hint = check(hint_log.back().WordId)) return hint;
  }
  // Longest first; among words of one length, the later in the design first.
  std::vector<QString> by_length = words;
  // The sort runs on a copy because word ids are positions in `words`. It goes from short to long
  // and keeps ties in order; the walk from the back then reverses both.
  std::ranges::stable_sort(by_length, {}, &QString::size);
  for (auto word = by_length.rbegin(); word != by_length.rend(); ++word) {
    const int id = static_cast<int>(std::ranges::find(words, *word) - words.begin());
    if (const std::optional<CrossyHint> hint = check(id)) return hint;
  }
  return std::nullopt;
}

int CounterOf(const SafeInt& counter) { return std::max(counter.GetValue(), 0); }

}  // namespace korvel
