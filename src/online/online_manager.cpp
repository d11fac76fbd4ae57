#include "online/online_manager.h"

#include "shell/profile/profile.h"

namespace korvel {

bool OnlineManager::IsOnlineUnlock() const {
  return CurrentProfile().Game.HasPassed(UnlockSeasonId, UnlockLevelId);
}

}  // namespace korvel
