#pragma once

#include "board/tiles/crossy_level_data_model.h"
#include "board/tiles/tile.h"

namespace korvel {

// One word's place in the layout.
struct DCsolvedTileClass {
  QString Word;
  QPointer<QQuickItem> Grid;  // The row that holds its tiles, in a one-column layout.
  TileRow Tiles;
};

// Makes the board's answer tiles and puts them in the answer area.
class PatternDrawer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString emptySprite MEMBER empty_sprite_ REQUIRED)
  Q_PROPERTY(QString fillSprite MEMBER fill_sprite_ REQUIRED)
  Q_PROPERTY(QColor hintColor MEMBER hint_color_ REQUIRED)
  Q_PROPERTY(QColor foundColor MEMBER found_color_ REQUIRED)
  Q_PROPERTY(korvel::Particles* foundParticle MEMBER found_particle_ REQUIRED)

 public:
  struct Crossword {
    std::vector<TileRow> rows;    // In the order of the design's words.
    std::vector<QString> labels;  // What each word's tiles show, with the letters of crossings.
  };

  // The rows, in slot order. A word that is laid out already keeps its tiles, which move to their
  // new places.
  std::vector<TileRow> CreatePattern(int col_count, const std::vector<QString>& sorted_words);
  // Nothing, with nothing drawn, when a word is off the grid.
  std::optional<Crossword> DrawCrossyPattern(const CrossyLevelDataModel& design,
                                             const Sprite& tile_sprite);

  std::vector<DCsolvedTileClass> ActiveWords;
  QPointer<QQuickItem> CrossyCellsHolder;

 private:
  DCsolvedTileClass& EntryFor(const QString& word);
  Tile* NewTile(QQuickItem* parent) const;

  QString empty_sprite_;
  QString fill_sprite_;
  QColor hint_color_;
  QColor found_color_;
  Particles* found_particle_ = nullptr;
};

}  // namespace korvel
