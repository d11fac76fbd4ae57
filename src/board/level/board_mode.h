#pragma once

#include <QString>

#include "engine/widgets/sprite.h"

namespace korvel {

class LevelManager;

// How the board looks in a mode.
struct BoardLook {
  Sprite background;
  bool main_art = true;     // The plate and table of the main levels, or those of the other modes.
  bool hint_button = true;  // Modes whose hints cost gems or are limited bring their own.
  QString title;            // Above the wheel.
  bool word_chest = false;  // The chest that catches the crossword's extra words.
};

// The rules of one kind of level, which the word board plays without naming it. The board calls:
//   Start        once it is shown and empty: the mode builds its level (design, answer pattern,
//                wheel) and subscribes to the board's events, in the order that its rules need;
//   Look         right after, to dress the board;
//   OnBackPressed for the back key while the board is the top screen;
//   Leave        when the player leaves the level by the leave-level popup;
//   Unsubscribe  when the board hides, however that came about: the mode removes exactly what it
//                subscribed in Start, and the board then empties itself for the next start.
class BoardMode {
 public:
  virtual ~BoardMode() = default;

  virtual void Start(LevelManager& board) = 0;
  virtual BoardLook Look() const = 0;
  // False leaves the key to the board, which opens or closes its leave-level popup.
  virtual bool OnBackPressed() { return false; }
  virtual void Leave() = 0;
  virtual void Unsubscribe(LevelManager& board) = 0;
};

}  // namespace korvel
