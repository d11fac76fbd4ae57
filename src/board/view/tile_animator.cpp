/*
 * Plays timed runs over tiles: the entry of the board's rows, and the filling of a given row. Both
 * skip tiles destroyed during their waits.
 */
#include "board/view/tile_animator.h"

#include "board/level/level_manager.h"

namespace korvel {

Routine TileAnimator::TileWordAnimation(Action on_done) {
  const std::vector<TileRow> rows = Board().Rows();  // A mode may lay its rows anew meanwhile.
  for (const TileRow& row : rows) {
    for (const QPointer<Tile>& tile : row) {
      co_await Seconds(TileStartLevelTimer);
      if (!tile) continue;
      tile->AnimationHandler(tile->Fill ? TileState::CompletePopUp : TileState::PopUp);
      if (tile->Fill) tile->ShowLetter();
    }
  }
  on_done();
}

// Takes the row by value, as the caller's row may be gone before the waits end.
Routine TileAnimator::FillTilleDelay(TileRow tiles, double delay) {
  ++running_fills_;
  co_await Seconds(delay);
  for (const QPointer<Tile>& tile : tiles) {
    if (!tile) continue;
    tile->AnimationHandler(TileState::Complete);
    tile->PlayFoundParticle();
    tile->ShowLetter();
    co_await Seconds(tileTimerFill);
  }
  // If a second fill starts before the first ends, the count goes 1, 2, 1, 0 and the event is
  // raised once, after the last.
  if (--running_fills_ == 0) OnAllFilled.Raise();
}

}  // namespace korvel

#include "moc_tile_animator.cpp"
