/*
 * Makes the answer tiles and places them in rows or as a crossword. Both routes get their
 * positions from a layout function and record each word with its tiles in ActiveWords. The row
 * route looks words up there first, so it can run again with more words or another column count
 * and move the tiles it already has.
 */
#include "board/tiles/pattern_drawer.h"

#include "board/level/level_manager.h"
#include "board/tiles/crossword_grid.h"
#include "board/tiles/row_layout.h"
#include "engine/scene/transform.h"

namespace korvel {

std::vector<TileRow> PatternDrawer::CreatePattern(int col_count,
                                                  const std::vector<QString>& sorted_words) {
  QQuickItem* area = Board().AnswerSection;
  const RowLayout layout = LayOutRows(sorted_words, col_count, area->size());
  SetLocalPosition(area, -layout.centre);  // Few words sit in the middle of the frame.

  std::vector<TileRow> rows;
  for (int slot = 0; slot < std::ssize(sorted_words); ++slot) {
    DCsolvedTileClass& entry = EntryFor(sorted_words[slot]);
    QQuickItem* holder = area;
    QPointF holder_centre;
    if (col_count == 1) {
      if (!entry.Grid) entry.Grid = new QQuickItem(area);
      holder = entry.Grid;
      // The holder takes the row's height and the tiles subtract it: a word at y 120 gets a holder
      // at (0, 120) and tiles at y 0. With more columns the holder is the area itself and this
      // offset stays zero.
      holder_centre.setY(layout.word_starts[slot].y());
      SetLocalPosition(holder, holder_centre);
    }
    for (int letter = 0; letter < entry.Word.size(); ++letter) {
      if (letter == std::ssize(entry.Tiles)) entry.Tiles.emplace_back(NewTile(holder));
      Tile* tile = entry.Tiles[letter];
      // The QObject parent decides who deletes the tile and the parent item where it is drawn, so
      // both have to change.
      tile->setParent(holder);
      tile->setParentItem(holder);
      tile->Place(layout.TileCentre(slot, letter) - holder_centre, layout.cell);
    }
    // The loop above has moved the tiles out by now. Destroyed any earlier, the old row would take
    // its children with it.
    if (col_count > 1) Destroy(std::exchange(entry.Grid, nullptr));
    rows.push_back(entry.Tiles);
  }
  return rows;
}

std::optional<PatternDrawer::Crossword> PatternDrawer::DrawCrossyPattern(
    const CrossyLevelDataModel& design, const Sprite& tile_sprite) {
  QQuickItem* area = Board().AnswerSection;
  std::optional<CrosswordGrid> grid = LayOutCrossword(design, area->size());
  if (!grid) return std::nullopt;

  SetLocalPosition(area, {});
  CrossyCellsHolder = new QQuickItem(area);
  CrossyCellsHolder->setSize(grid->size);
  SetLocalPosition(CrossyCellsHolder, {});

  TileRow tiles;
  for (const CrosswordGrid::Cell& cell : grid->cells) {
    Tile* tile = tiles.emplace_back(NewTile(CrossyCellsHolder));
    tile->Place(cell.centre, grid->cell_size);
    tile->Pos = cell.place;
    tile->SpriteTileSet(tile_sprite);
  }
  Crossword crossword;
  for (std::size_t word = 0; word < design.Words.size(); ++word) {
    TileRow& row = crossword.rows.emplace_back();
    // Crossing words get the same tile, so a change made through one word shows in the other.
    for (const int cell : grid->word_cells[word]) row.push_back(tiles[cell]);
    ActiveWords.push_back({.Word = design.Words[word].word, .Grid = {}, .Tiles = row});
  }
  crossword.labels = std::move(grid->label_words);
  return crossword;
}

// The reference holds only until another word is added, since growing ActiveWords can move its
// entries.
DCsolvedTileClass& PatternDrawer::EntryFor(const QString& word) {
  const auto found = std::ranges::find(ActiveWords, word, &DCsolvedTileClass::Word);
  return found != ActiveWords.end() ? *found
                                    : ActiveWords.emplace_back(DCsolvedTileClass{word, {}, {}});
}

Tile* PatternDrawer::NewTile(QQuickItem* parent) const {
  return new Tile({empty_sprite_, fill_sprite_, hint_color_, found_color_, found_particle_},
                  parent);
}

}  // namespace korvel

#include "moc_pattern_drawer.cpp"
