#pragma once

namespace korvel {

struct LevelAddressClass;

// What the rest of the game may ask of the daily challenge.

// The main level whose win opens it.
LevelAddressClass DailyChallengeOpensAfter();
bool IsDailyChallengeUnlocked();
// The main menu's button.
void StartDailyChallenge();

}  // namespace korvel
