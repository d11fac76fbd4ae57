/*
 * Passes each call straight on to the DCManager singleton, which must exist by then; no state is
 * kept here.
 */
#include "modes/challenge/challenge.h"

#include "core/profile/profile.h"
#include "modes/challenge/dc_manager.h"

namespace korvel {

LevelAddressClass DailyChallengeOpensAfter() {
  return {.SeasonId = DCManager::Instance->StartSeason, .LevelId = DCManager::Instance->StartLevel};
}

bool IsDailyChallengeUnlocked() { return DCManager::Instance->IsDcUnlock(); }

void StartDailyChallenge() { DCManager::Instance->StartDc(); }

}  // namespace korvel
