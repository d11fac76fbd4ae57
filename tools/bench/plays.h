#pragma once

#include <vector>

#include "app/session.h"

namespace korvel {

// Saves the profile of a player who has had every lesson and has reached the largest level.
void SaveProfileAtLargestLevel(const SessionOptions& options);

// Each of these plays the real game from an empty data folder, and wants a process of its own.

// From the main menu through the map to the largest level, its victory and back.
double PeakMbAfterLevel(const SessionOptions& options);
// The first level of a run, so nothing is warm. Its first frame counts, but not the drawing.
double LargestLevelBuildMs(const SessionOptions& options);
// Every frame from the first touch to the victory panel, without the drawing.
std::vector<double> LargestLevelFramesMs(const SessionOptions& options);
// The same frames and on, through the victory panel back to the map, each drawn and swapped.
std::vector<double> LargestLevelDrawnFramesMs(const SessionOptions& options);
// From the press on the largest level's button in the level select to the end of the swap of the
// first frame that shows its board.
double LevelOnScreenMs(const SessionOptions& options);
// From level 20 to level 100 of a new player.
double GrowthMb(const SessionOptions& options);
// On the real clock, in a shown window: the processor time that the main menu, then the coin shop,
// take while the player looks on, in cores, then how many frames a second each draws.
std::vector<double> IdleCores(const SessionOptions& options);

}  // namespace korvel
