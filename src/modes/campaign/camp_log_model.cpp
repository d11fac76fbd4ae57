/*
 * Stores a campaign's log as JSON under a prefix plus its id, so different campaigns' logs stay
 * apart.
 */
#include "modes/campaign/camp_log_model.h"

#include "core/profile/storage_manager.h"
#include "core/settings/settings.h"

namespace korvel {

void SaveCampaignLog(const QString& camp_id, const CampLogModel& camp_log) {
  StorageManager::En(StorageManager::CampLogPrefix + camp_id, ToJson(camp_log),
                     Settings::Get().MusicName);
}

}  // namespace korvel
