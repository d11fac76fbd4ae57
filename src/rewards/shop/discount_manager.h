#pragma once

namespace korvel {

class ServerTime;
struct StoreCatalogClass;

// The shop's discount badge and countdowns. Not built yet: they never show.
class DiscountManager {
 public:
  static void ApplyServer(const StoreCatalogClass& /*catalog*/, const ServerTime& /*server_time*/) {
  }
};

}  // namespace korvel
