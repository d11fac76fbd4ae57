#pragma once

#include <chrono>

#include "standin/http/router.h"

namespace korvel::standin {

// The shop's catalogue: the rows of store_catalogue.inc until a test sets others. The start reply
// requires its StoreVersion, so a game whose catalogue is older fetches this one.
class CatalogueServer {
 public:
  explicit CatalogueServer(Router& router);

  void Set(Json catalogue) { catalogue_ = std::move(catalogue); }
  // Puts every coin and gem pack on sale at `percent` off until `ends_at` (seconds since 1970), or
  // takes the sale off with 0. Each call is a new version of the catalogue.
  void SetDiscount(int percent, std::int64_t ends_at);
  Json Version() const { return catalogue_.value("StoreVersion", Json(0)); }
  // The gems of the gem pack sold as `sku`; 0 when no gem pack is.
  int GemsOf(const std::string& sku) const;

 private:
  Json catalogue_;
};

}  // namespace korvel::standin
