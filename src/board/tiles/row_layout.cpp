/*
 * Picks a column count and works out the tile size, the row gap and the start of each word. Slots
 * fill row by row, with column 0 at the right. Tiles grow as far as width and height allow, and
 * spare height then widens the gaps up to a limit.
 */
#include "board/tiles/row_layout.h"

#include <algorithm>
#include <numeric>

namespace korvel {
namespace {

constexpr int kMostWordsInOneColumn = 7;
constexpr int kMostWordsInTwoColumns = 20;
constexpr double kColumnGap = 20;
constexpr double kTightRowGap = 5;
constexpr double kWidestRowGap = 15;
constexpr double kWidestSingleColumnRowGap = 20;
constexpr double kLargestSingleColumnCell = 100;

// In tiles. Each column has room for its own longest word, which a short last row may hold.
std::vector<int> ColumnWidths(const std::vector<QString>& words, int col_count) {
  std::vector<int> widths(col_count);
  for (std::size_t slot = 0; slot < words.size(); ++slot) {
    int& width = widths[slot % col_count];
    width = std::max(width, static_cast<int>(words[slot].size()));
  }
  return widths;
}

struct Spacing {
  double cell;
  double row_gap;
};

Spacing FitRows(int rows, int tiles_across, int col_count, QSizeF area) {
  const bool single = col_count == 1;
  const int gaps = rows - 1;
  double by_width = (area.width() - kColumnGap * (col_count - 1)) / std::max(1, tiles_across);
  if (single) by_width = std::min(by_width, kLargestSingleColumnCell);
  // For a single column of 7 rows in a height of 490, the width fit may reach 490 / 7 = 70. A fit
  // of 68 stays and leaves gaps of 14 / 6, about 2.3, while 80 falls back to (490 - 30) / 7, about
  // 65.7, with gaps of 5.
  const double by_height = (area.height() - kTightRowGap * gaps) / rows;
  // A single column gives up its gaps before it shrinks its tiles.
  if (by_width > (single ? area.height() / rows : by_height)) return {by_height, kTightRowGap};

  const double spare = (area.height() - by_width * rows) / std::max(1, gaps);
  return {by_width, std::min(spare, single ? kWidestSingleColumnRowGap : kWidestRowGap)};
}

}  // namespace

int GetColCount(int words_count) {
  if (words_count <= kMostWordsInOneColumn) return 1;
  return words_count <= kMostWordsInTwoColumns ? 2 : 3;
}

RowLayout LayOutRows(const std::vector<QString>& sorted_words, int col_count, QSizeF area) {
  // Without words there would be zero rows, and FitRows divides by them.
  if (sorted_words.empty()) return {};
  const int count = static_cast<int>(sorted_words.size());
  // Rounds up, so 8 words in 3 columns take 10 / 3 = 3 rows.
  const int rows = (count + col_count - 1) / col_count;
  const std::vector<int> widths = ColumnWidths(sorted_words, col_count);
  const int tiles_across = std::reduce(widths.begin(), widths.end());
  const auto [cell, row_gap] = FitRows(rows, tiles_across, col_count, area);

  const QSizeF used(tiles_across * cell + (col_count - 1) * kColumnGap,
                    rows * cell + (rows - 1) * row_gap);
  const QSizeF unused = area - used;
  RowLayout layout{.cell = cell,
                   .word_starts = {},
                   .centre = {col_count == 1 ? 0 : unused.width() / 2, unused.height() / 2}};
  for (int slot = 0; slot < count; ++slot) {
    const int column = slot % col_count;
    // Columns to the right push this one inwards: after a column 4 tiles wide with cells of 50,
    // column 1 starts 20 + 200 = 220 from the right edge.
    const double indent =
        column * kColumnGap + cell * std::reduce(widths.begin(), widths.begin() + column);
    // A single column centres each word by its own length: 3 letters with cells of 60 end at 90,
    // which puts the tile centres at 60, 0 and -60.
    const double right =
        col_count == 1 ? cell * sorted_words[slot].size() / 2 : area.width() / 2 - indent;
    const double top = area.height() / 2 - (slot / col_count) * (cell + row_gap);
    layout.word_starts.emplace_back(right - cell / 2, top - cell / 2);
  }
  return layout;
}

}  // namespace korvel
