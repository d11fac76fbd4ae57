#include "modes/crossword/crossword.h"

#include "core/profile/profile.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"

namespace korvel {

LevelAddressClass CrosswordOpensAfter() {
  return {.SeasonId = CrossyManager::Instance->UnlockSeason,
          .LevelId = CrossyManager::Instance->UnlockLevel};
}

bool IsCrosswordUnlocked() { return CrossyManager::Instance->IsUnlock(); }

void StartCrossword() { CrossyManager::Instance->InitCrossy(); }

int CrosswordLevelId() { return CurrentProfile().Part<CrossyProfileClass>().CurLevelId.GetValue(); }

}  // namespace korvel
