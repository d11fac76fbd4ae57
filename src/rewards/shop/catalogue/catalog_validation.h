#pragma once

#include "rewards/shop/store_catalog_class.h"

namespace korvel {

bool IsValidTimestamp(double timestamp);

// Whether the reply is new enough, and the shop could show it. A discount that saves nothing
// passes: the shop merely leaves it out.
bool IsValidStoreCatalog(const StoreCatalogResponseClass& reply, int required_version,
                         int version_in_use);
// A catalogue kept from an earlier run, checked as the server's reply was: the file it lies in may
// have been damaged or edited since.
bool IsValidStoreCatalog(const StoreCatalogClass& cached);

}  // namespace korvel
