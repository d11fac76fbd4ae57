#pragma once

#include <chrono>
#include <map>
#include <string>

#include "standin/http/router.h"

namespace korvel::standin {

// The shop's catalogue: the rows of store_catalogue.inc until a test sets others. The start reply
// requires its StoreVersion, so a game whose catalogue is older fetches this one. A gem pack once
// listed stays honoured when a later catalogue drops it, as do the packs that the game carries
// before it has fetched any: a player may have paid for one.
class CatalogueServer {
 public:
  explicit CatalogueServer(Router& router);

  void Set(Json catalogue);
  // Puts every coin and gem pack on sale at `percent` off until `ends_at` (seconds since 1970), or
  // takes the sale off with 0. Each call is a new version of the catalogue.
  void SetDiscount(int percent, std::int64_t ends_at);
  Json Version() const { return catalogue_.value("StoreVersion", Json(0)); }
  // The gems of the gem pack sold as `sku`; 0 when no gem pack ever was.
  int GemsOf(const std::string& sku) const;

 private:
  void KeepGemPacks();

  Json catalogue_;
  std::map<std::string, int> gem_packs_;  // By sku: every gem pack sold so far.
};

}  // namespace korvel::standin
