#pragma once

#include <optional>

#include "core/time/server_time.h"
#include "rewards/shop/store_catalog_class.h"

namespace korvel {

// Holds the catalogue in use, and the server's clock that its discounts run on, for the whole run.
class StoreCatalogRepository {
 public:
  static constexpr char CacheKey[] = "StoreCatalog";

  static const StoreCatalogClass& catalog();
  // Nothing until a server has told the time.
  static const std::optional<ServerTime>& StoreServerTime();

  static void Apply(const StoreCatalogClass& catalog);
  static void ApplyServer(const StoreCatalogClass& catalog, const ServerTime& server_time);

  static std::optional<StoreCatalogClass> LoadCache();
  static void SaveCache(const StoreCatalogClass& catalog);

  // Whether one of `items` is on sale now. Never by the phone's clock.
  static bool HasDiscount(const StoreItems& items);
};

}  // namespace korvel
