#pragma once

#include "board/tiles/tile.h"

namespace korvel {

// Brings in the board's tiles one by one, and fills those of a found word.
class TileAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double tileStartLevelTimer MEMBER TileStartLevelTimer REQUIRED)
  Q_PROPERTY(double tileTimerFill MEMBER tileTimerFill REQUIRED)

 public:
  void PopIn(Action on_done) { Start(TileWordAnimation(std::move(on_done))); }
  void Fill(const TileRow& tiles, double delay) { Start(FillTilleDelay(tiles, delay)); }

  Event<> OnAllFilled;  // The last of the fills that were running has ended.

  double TileStartLevelTimer = 0;  // Before each tile pops in.
  double tileTimerFill = 0;        // After each tile is filled.

 private:
  void OnEnable() override { running_fills_ = 0; }
  Routine TileWordAnimation(Action on_done);
  Routine FillTilleDelay(TileRow tiles, double delay);

  int running_fills_ = 0;
};

}  // namespace korvel
