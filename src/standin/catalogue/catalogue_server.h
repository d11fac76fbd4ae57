#pragma once

#include "standin/http/router.h"

namespace korvel::standin {

// The shop's catalogue. Until one is set the version is 0, that of the game's built-in catalogue,
// so the game has no reason to ask.
class CatalogueServer {
 public:
  explicit CatalogueServer(Router& router);

  void Set(Json catalogue) { catalogue_ = std::move(catalogue); }
  Json Version() const { return catalogue_.value("StoreVersion", Json(0)); }

 private:
  Json catalogue_ = Json::object();
};

}  // namespace korvel::standin
