#include "modes/crossword/crossy_manager.h"

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"

namespace korvel {

bool CrossyManager::IsUnlock() const {
  return CurrentProfile().Game.HasPassed(UnlockSeason, UnlockLevel);
}

void CrossyManager::InitCrossy() {
  ShowNotice(IsUnlock() ? Texts::Online_ComingSoon : Texts::CR_OstadRuvik);
}

}  // namespace korvel

#include "moc_crossy_manager.cpp"
