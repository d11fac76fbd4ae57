#pragma once

#include <QString>
#include <vector>

namespace korvel {

struct LevelAddressClass;

// What the rest of the game may ask of the crossword mode.

// The main level whose win opens it.
LevelAddressClass CrosswordOpensAfter();
bool IsCrosswordUnlocked();
// The main menu's button.
void StartCrossword();
// The crossword level that the player is at.
int CrosswordLevelId();
// The crossword levels whose invitation prompt has been shown, and the saving of the mode's part.
std::vector<int>& CrosswordInvitationLog();
void SaveCrosswordProgress();

// For the developers' tester: asks the crossword script for level `level_number` (from 1) of its
// design list `design_list`, moves the player's crossword there and plays it.
void PlayCrosswordOfDesignList(int design_list, int level_number);
// The first order of the wheel's letters in the last design that came; empty before one.
QString CrosswordFirstShuffle();

}  // namespace korvel
