/*
 * Fits a designed crossword into an area and lists each lettered cell once, however many words
 * share it. Words refer to cells by index, which lets the last step compare the letters that meet
 * in a cell and build the labels from the outcome.
 */
#include "board/tiles/crossword_grid.h"

#include <algorithm>
#include <cmath>

#include "board/level/design_rules.h"

namespace korvel {
namespace {

constexpr double kLongestSide = 1000;  // Far beyond what is legible, and well within an int.

QPoint Step(const CrossyWordModel& word) {
  return word.Pattern.Direction == 0 ? QPoint(0, 1) : QPoint(1, 0);
}

std::optional<QPoint> WholeParts(CrossyVector vector) {
  // NaN fails these comparisons too. The check has to precede the casts, because converting a
  // double that an int cannot hold is undefined.
  const auto is_sane = [](double value) { return value >= 0 && value <= kLongestSide; };
  if (!is_sane(vector.x) || !is_sane(vector.y)) return std::nullopt;
  return QPoint(static_cast<int>(vector.x), static_cast<int>(vector.y));
}

void ReconcileCrossings(CrosswordGrid& grid, const std::vector<QString>& designed) {
  std::vector<QChar> shown(grid.cells.size());
  for (std::size_t word = 0; word < designed.size(); ++word) {
    for (qsizetype i = 0; i < designed[word].size(); ++i) {
      QChar& letter = shown[grid.word_cells[word][i]];
      letter = letter.isNull() || letter == designed[word][i] ? designed[word][i] : kAlef;
    }
  }
  // Labels wait until all words are merged, since a later word can still change a letter in an
  // earlier one.
  for (const std::vector<int>& cells : grid.word_cells) {
    QString& label = grid.label_words.emplace_back();
    for (const int cell : cells) label += shown[cell];
  }
}

}  // namespace

std::optional<CrosswordGrid> LayOutCrossword(const CrossyLevelDataModel& design, QSizeF area) {
  const std::optional<QPoint> table = WholeParts(design.Options.Pattern.TableSize);
  if (!table || table->x() == 0 || table->y() == 0) return std::nullopt;
  const int rows = table->x();
  const int columns = table->y();

  CrosswordGrid grid;
  // The smaller fit keeps cells square: 10 columns and 6 rows in 800 by 600 give min(80, 100) =
  // 80, a grid of 800 by 480 and a first cell centred at (360, 200).
  const double cell = grid.cell_size = std::min(area.width() / columns, area.height() / rows);
  grid.size = {cell * columns, cell * rows};
  const QPointF top_right((grid.size.width() - cell) / 2, (grid.size.height() - cell) / 2);

  for (const CrossyWordModel& word : design.Words) {
    const std::optional<QPoint> start = WholeParts(word.Pattern.Position);
    if (!start) return std::nullopt;
    std::vector<int>& cells = grid.word_cells.emplace_back();
    for (int i = 0; i < word.word.size(); ++i) {
      const QPoint place = *start + Step(word) * i;
      if (place.x() >= rows || place.y() >= columns) return std::nullopt;
      const auto taken = std::ranges::find(grid.cells, place, &CrosswordGrid::Cell::place);
      // For a new place `taken` is the end, so this index equals the size, which is where the push
      // below puts the cell.
      cells.push_back(static_cast<int>(taken - grid.cells.begin()));
      if (taken != grid.cells.end()) continue;
      grid.cells.push_back({place, top_right - QPointF(place.y(), place.x()) * cell});
    }
  }
  ReconcileCrossings(grid, design.GetWords());
  return grid;
}

}  // namespace korvel
