#include "modes/crossword/crossword.h"

#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"

namespace korvel {

LevelAddressClass CrosswordOpensAfter() {
  return {.SeasonId = CrossyManager::Instance->UnlockSeason,
          .LevelId = CrossyManager::Instance->UnlockLevel};
}

bool IsCrosswordUnlocked() { return CrossyManager::Instance->IsUnlock(); }

void StartCrossword() { CrossyManager::Instance->InitCrossy(); }

std::vector<int>& CrosswordInvitationLog() {
  return CurrentProfile().Part<CrossyProfileClass>().InLevelPromtLog;
}

void SaveCrosswordProgress() { ProfileHelper::SavePart<CrossyProfileClass>(); }

int CrosswordLevelId() { return CurrentProfile().Part<CrossyProfileClass>().CurLevelId.GetValue(); }

}  // namespace korvel
