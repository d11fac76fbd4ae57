#pragma once

#include "board/level/board_mode.h"
#include "board/level/design_rules.h"
#include "board/level/level_manager.h"
#include "board/level/word_board.h"
#include "board/tiles/crossy_level_data_model.h"
#include "board/tiles/row_layout.h"
#include "board/tiles/tile.h"
#include "core/text/language_manager.h"

namespace korvel {

// What the rest of the game may ask of the word board and its season map. A mode on the board
// plays it through its contract (BoardMode), puts its level on it as a WordBoard, and acts through
// the board's own operations and events (LevelManager); the board's views stay its own.

// Opens the season map at the player's season, behind the curtain.
void ShowSeasonMap();

// Makes the board, hidden, so that the first level opens without waiting for it. For a moment
// when nothing else is going on.
void PrepareBoard();

// A level has been won and its panels are on their way: the top bar's buttons wait.
bool IsLevelFinished();

// The main level on the board, or the one just won, was the newest that the player had reached.
bool IsLastLevel();

// Shows the board and plays `mode` on it, taking down any level that is still there. The mode must
// outlive its play: the board keeps a pointer to it until it hides.
void PlayOnBoard(BoardMode& mode);

struct LevelAddressClass;

// The greetings of the modes that a main level's win opens, which each mode registers, so that the
// board names none of them. Once the player stands on the level after `opens_after()`, `text` says
// so in a dialog, once for good: `shown_key` is saved 1 when it has shown. One greeting shows at a
// time, in the order they were added; each holds while its `owner` lives.
struct LevelGreeting {
  std::function<LevelAddressClass()> opens_after;
  const char* shown_key;
  Texts text;
};
void AddLevelGreeting(QObject* owner, LevelGreeting greeting);

// How many lessons the board's tutorial gives; their ids count from 0.
int BoardLessonCount();

}  // namespace korvel
