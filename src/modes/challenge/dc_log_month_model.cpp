/*
 * Writes a month's log as JSON through StorageManager's encoded store.
 */
#include "modes/challenge/dc_log_month_model.h"

#include "core/profile/storage_manager.h"

namespace korvel {

void SaveDCLog(const QString& key, const DCLogMonthModel& value) {
  StorageManager::Encode(key, ToJson(value));
}

}  // namespace korvel
