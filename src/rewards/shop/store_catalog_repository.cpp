/*
 * Keeps one catalogue and one server clock as shared state, and reads and writes the cached copy.
 * Applying a catalogue does not save it, and loading the cache does not apply it, so a caller has
 * to do both steps.
 */
#include "rewards/shop/store_catalog_repository.h"

#include <algorithm>

#include "core/cache/cache_manager.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

// Starts with the built-in catalogue and no clock.
struct CatalogInUse {
  StoreCatalogClass catalog;
  std::optional<ServerTime> server_time;
};

CatalogInUse& InUse() { return Runtime::State<CatalogInUse>(); }

}  // namespace

const StoreCatalogClass& StoreCatalogRepository::catalog() { return InUse().catalog; }

const std::optional<ServerTime>& StoreCatalogRepository::StoreServerTime() {
  return InUse().server_time;
}

void StoreCatalogRepository::Apply(const StoreCatalogClass& catalog) { InUse().catalog = catalog; }

void StoreCatalogRepository::ApplyServer(const StoreCatalogClass& catalog,
                                         const ServerTime& server_time) {
  // Only this path sets the clock; a plain Apply leaves it as it was.
  InUse().server_time = server_time;
  Apply(catalog);
}

std::optional<StoreCatalogClass> StoreCatalogRepository::LoadCache() {
  const auto entry = CacheManager::LoadCache<StoreCatalogClass>(CacheKey);
  return entry ? std::optional(entry->Data) : std::nullopt;
}

void StoreCatalogRepository::SaveCache(const StoreCatalogClass& catalog) {
  CacheManager::UpdateCache(CacheKey, catalog);
}

bool StoreCatalogRepository::HasDiscount(const StoreItems& items) {
  const std::optional<ServerTime>& clock = StoreServerTime();
  // Without a clock nothing is on sale. The end is exclusive: at exactly discountEndTimestamp the
  // sale is over.
  return clock && catalog().discountEndTimestamp > clock->NowUnixTimestamp() &&
         std::ranges::any_of(items, &StoreItemClass::HasValidDiscount);
}

}  // namespace korvel
