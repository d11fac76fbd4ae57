#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/picture.h"

namespace korvel {

enum class TileState { Complete, PopUp, Hint, Off, CompletePopUp };

// What all tiles share.
struct TileLook {
  QString empty_sprite;
  QString fill_sprite;
  QColor hint_color;
  QColor found_color;
  Particles* found_particle = nullptr;
};

// One cell of an answer, out of sight until a state brings it in. A level has up to a hundred, so
// it is two pictures and a tween, with no template behind it.
class Tile : public Component {
  Q_OBJECT

 public:
  Tile(const TileLook& look, QQuickItem* parent);

  void Place(QPointF centre, double side);
  void AnimationHandler(TileState state);
  void SpriteTileSet(const Sprite& default_back) { TileImg->SetSprite(default_back); }
  void PlayFoundParticle() { look_.found_particle->PlayOver(this); }

  // Unlike the picture's visibility, these do not depend on what is shown around the tile.
  void ShowLetter();
  bool IsHintable() const { return !letter_shown_; }

  Picture* const TileImg = new Picture;
  Picture* const WordImg = new Picture;
  bool Fill = false;  // Its word has been found, though the letter may not show yet.
  QPoint Pos;         // Row and column, in a crossword.

 private:
  void Bounce(double peak, double rise_time, double settle_time);
  void ShowFilled();

  const TileLook look_;
  bool letter_shown_ = false;
  Tween clip_;
};

// The tiles of one word, first letter first.
using TileRow = std::vector<QPointer<Tile>>;

}  // namespace korvel
