#pragma once

#include <QString>

#include "modes/crossword/crossy_profile_class.h"

namespace korvel {

struct LevelAddressClass;

// What the rest of the game may ask of the crossword mode. Its part of the profile is
// CrossyProfileClass.

// The main level whose win opens it.
LevelAddressClass CrosswordOpensAfter();
bool IsCrosswordUnlocked();
// The main menu's button.
void StartCrossword();
// The crossword level that the player is at.
int CrosswordLevelId();

// For the developers' tester: asks the crossword script for level `level_number` (from 1) of its
// design list `design_list`, moves the player's crossword there and plays it.
void PlayCrosswordOfDesignList(int design_list, int level_number);
// The first order of the wheel's letters in the last design that came; empty before one.
QString CrosswordFirstShuffle();

}  // namespace korvel
