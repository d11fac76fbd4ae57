#pragma once

#include "engine/core/event.h"
#include "engine/data/record.h"

namespace korvel {

// What the rest of the game may ask of the offer wall.

// What the start reply holds for the offer wall.
struct OfferwallStartSection {
  int dof = 0;  // 1 switches the offer wall off.
  KORVEL_RECORD(OfferwallStartSection, dof)
};

// Keeps the start reply's word on whether the wall is on, and starts its service.
void StartOfferwall(const OfferwallStartSection& section);

// Whether a mission waits, for the main menu's free-coins badge; raised at each change.
bool OfferwallHasMission();
Event<>& OnOfferwallMissionsChanged();
// The player has seen that missions wait.
void DismissOfferwallMission();

}  // namespace korvel
