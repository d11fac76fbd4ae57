/*
 * Passes the rest of the game's calls on to the offer wall's manager, whose instance must exist by
 * then.
 */
#include "rewards/offerwall/offerwall.h"

#include "core/profile/storage_manager.h"
#include "rewards/offerwall/offerwall_manager.h"

namespace korvel {

void StartOfferwall(const OfferwallStartSection& section) {
  // Saved first, so that the reply's value is in storage when the service starts.
  StorageManager::Save(OfferwallManager::kOfferWallActiveCheckKey, section.dof);
  OfferwallManager::Instance->StartService();
}

bool OfferwallHasMission() { return OfferwallManager::Instance->HasMissionNotification; }

Event<>& OnOfferwallMissionsChanged() { return OfferwallManager::Instance->OnMissionsChanged; }

void DismissOfferwallMission() { OfferwallManager::Instance->DismissMissionNotification(); }

}  // namespace korvel
