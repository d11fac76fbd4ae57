#pragma once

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

}  // namespace korvel
