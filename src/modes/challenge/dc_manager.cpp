#include "modes/challenge/dc_manager.h"

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"

namespace korvel {

bool DCManager::IsDcUnlock() const {
  return CurrentProfile().Game.HasPassed(StartSeason, StartLevel);
}

void DCManager::StartDc() {
  ShowNotice(IsDcUnlock() ? Texts::Online_ComingSoon : Texts::DC_DcAvailable);
}

}  // namespace korvel

#include "moc_dc_manager.cpp"
