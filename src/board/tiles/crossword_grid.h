#pragma once

#include <QPoint>
#include <QSizeF>
#include <optional>

#include "board/tiles/crossy_level_data_model.h"

namespace korvel {

// A crossword fitted into the answer area.
struct CrosswordGrid {
  struct Cell {
    QPoint place;    // x is the row, from the top, and y the column, from the right.
    QPointF centre;  // From the centre of the grid, with y up.
  };

  double cell_size = 0;
  QSizeF size;
  std::vector<Cell> cells;                   // Those that hold a letter.
  std::vector<std::vector<int>> word_cells;  // For each word, its letters' indices in `cells`.
  // Where an alef crosses one with madda, both words show the plain one.
  std::vector<QString> label_words;
};

// Nothing when a word lies off the grid.
std::optional<CrosswordGrid> LayOutCrossword(const CrossyLevelDataModel& design, QSizeF area);

}  // namespace korvel
