#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace korvel {

// Where the answer words lie, from the centre of the answer area with y up.
struct RowLayout {
  // Words read from right to left.
  QPointF TileCentre(int slot, int letter) const {
    return word_starts[slot] - QPointF(letter * cell, 0);
  }

  double cell = 0;                   // The side of a tile.
  std::vector<QPointF> word_starts;  // For each slot, the centre of its first letter's tile.
  QPointF centre;                    // Of the box around all the tiles.
};

int GetColCount(int words_count);

// `sorted_words` are in slot order. One column is centred; more start from the top right.
RowLayout LayOutRows(const std::vector<QString>& sorted_words, int col_count, QSizeF area);

}  // namespace korvel
