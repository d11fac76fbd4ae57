#pragma once

#include <QString>

#include "engine/widgets/sprite.h"

namespace korvel {

class LevelManager;

// How the board looks in a mode. Any picture may be one that the mode has downloaded.
struct BoardLook {
  // The other modes' plate and table, under the wheel.
  static Sprite OtherPlate() { return "board/plate_plus"; }
  static Sprite OtherTable() { return "board/table_plus"; }

  Sprite background;
  Sprite plate = "board/plate";
  Sprite table = "board/table";
  bool hint_button = true;      // Modes whose hints cost gems or are limited bring their own.
  QString title;                // Above the wheel.
  bool word_chest = false;      // The chest that catches the crossword's extra words.
  bool extra_word_jar = false;  // The jar of the main levels' extra words.
  bool native_banner = false;   // The place of a native ad, under the wheel.
};

// The rules of one kind of level, which the word board plays without naming it. The board calls:
//   Start        once it is shown and empty: the mode puts its level on it (SetLevel, then the
//                answer rows) and subscribes to the board's events, in the order that its rules
//                need;
//   Look         right after, to dress the board;
//   OnAnswerFound for each answer found by a swipe, before the board raises OnWordFound;
//   OnBackPressed for the back key while the board is the top screen;
//   Leave        when the player leaves the level by the leave-level popup;
//   Unsubscribe  when the board hides, however that came about: the mode removes exactly what it
//                subscribed in Start, and the board then empties itself for the next start.
class BoardMode {
 public:
  virtual ~BoardMode() = default;

  virtual void Start(LevelManager& board) = 0;
  virtual BoardLook Look() const = 0;
  // An answer has just been found, before the board looks up its tiles: a mode that lays out only
  // the answers found and hinted lays this one out here.
  virtual void OnAnswerFound(LevelManager& /*board*/, int /*word_id*/) {}
  // False leaves the key to the board, which opens or closes its leave-level popup.
  virtual bool OnBackPressed() { return false; }
  virtual void Leave() = 0;
  virtual void Unsubscribe(LevelManager& board) = 0;
};

}  // namespace korvel
