#include "online/online_manager.h"

#include "core/dialog/dialog.h"
#include "core/profile/profile.h"

namespace korvel {

bool OnlineManager::IsOnlineUnlock() const {
  return CurrentProfile().Game.HasPassed(UnlockSeasonId, UnlockLevelId);
}

bool OnlineManager::CheckEventInfo() const {
  if (OnlineInfo.active_events.empty()) ShowNotice(Texts::AnErrorOccurred);
  return !OnlineInfo.active_events.empty();
}

void OnlineManager::OnCreate() {}

}  // namespace korvel

#include "moc_online_manager.cpp"
