/*
 * Builds a tile from a back picture and a letter picture, and animates its changes of state. It
 * starts at scale zero, and a state's bounce brings it to full size. Showing the letter is a
 * separate call that no state makes.
 */
#include "board/tiles/tile.h"

#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr double kLetterShare = 0.84;
constexpr double kLetterLift = 0.02;  // The face of a filled tile is above its middle.
constexpr double kFillDelay = 0.25;

constexpr double kPopPeak = 1.12;
constexpr double kPopTime = 0.14;
constexpr double kRevealPeak = 1.3;
constexpr double kSettleTime = 0.2;

}  // namespace

Tile::Tile(const TileLook& look, QQuickItem* parent) : look_(look) {
  for (Picture* picture : {TileImg, WordImg}) {
    picture->setParent(this);
    picture->setParentItem(this);
  }
  TileImg->SetSprite(look_.empty_sprite);
  WordImg->SetTint(look_.hint_color);
  WordImg->setVisible(false);
  setScale(0);
  setParent(parent);
  setParentItem(parent);
}

void Tile::Place(QPointF centre, double side) {
  setSize({side, side});
  SetLocalPosition(this, centre);
  TileImg->setSize(size());
  // A side of 100 gives a letter of 84, raised by 2.
  WordImg->setSize(size() * kLetterShare);
  SetLocalPosition(WordImg, {0, side * kLetterLift});
}

void Tile::ShowLetter() {
  letter_shown_ = true;
  WordImg->setVisible(true);
}

void Tile::AnimationHandler(TileState state) {
  // Two sequences would otherwise work on the same scale at once.
  clip_.Kill();
  switch (state) {
    case TileState::Complete:
      Invoke(kFillDelay, &Tile::ShowFilled);
      // The rise lasts as long as the fill delay, so the look changes at the peak of the bounce.
      return Bounce(kRevealPeak, kFillDelay, kSettleTime);
    case TileState::Hint:
      return Bounce(kRevealPeak, kPopTime, 2 * kSettleTime);
    case TileState::CompletePopUp:
      ShowFilled();
      [[fallthrough]];
    case TileState::PopUp:
      return Bounce(kPopPeak, kPopTime, kPopTime);
    case TileState::Off:
      return setScale(0);
  }
}

void Tile::Bounce(double peak, double rise_time, double settle_time) {
  // Being essential keeps this out of the sweep in LearnHand::Close, which could leave a tile
  // stuck at a size between the two steps.
  clip_ = Tween::Sequence(this)
              .Append(Tween::Scale(this, peak, rise_time))
              .Append(Tween::Scale(this, 1, settle_time).Ease(OutBack()))
              .Essential();
}

void Tile::ShowFilled() {
  TileImg->SetSprite(look_.fill_sprite);
  WordImg->SetTint(look_.found_color);
}

}  // namespace korvel

#include "moc_tile.cpp"
