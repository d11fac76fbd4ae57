#pragma once

#include <optional>

#include "core/profile/storage_manager.h"
#include "engine/data/record.h"

namespace korvel {

template <Record T>
struct CacheStorageModel {
  double ExpireTimestamp = 0;  // In the caller's unit of time; 0 when written without expiry.
  T Data;
  KORVEL_RECORD(CacheStorageModel, ExpireTimestamp, Data)
};

// Keeps server replies in the store from one run to the next. An entry that does not decode counts
// as absent.
class CacheManager {
 public:
  // However old.
  template <Record T>
  static std::optional<CacheStorageModel<T>> LoadCache(const QString& key) {
    return FromJson<CacheStorageModel<T>>(StorageManager::Load(key, QString()));
  }

  // A stale entry is deleted.
  template <Record T>
  static std::optional<CacheStorageModel<T>> LoadCache(const QString& key, double cur_timestamp) {
    auto entry = LoadCache<T>(key);
    if (!entry || cur_timestamp <= entry->ExpireTimestamp) return entry;
    StorageManager::Delete(key);
    return std::nullopt;
  }

  template <Record T>
  static void UpdateCache(const QString& key, const T& data, double cur_timestamp = 0,
                          int cache_limit = 0) {
    StorageManager::Save(key, ToJson(CacheStorageModel<T>{cur_timestamp + cache_limit, data}));
  }
};

}  // namespace korvel
