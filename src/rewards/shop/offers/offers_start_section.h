#pragma once

#include <vector>

#include "core/profile/old_special_offer_class.h"
#include "engine/data/record.h"

namespace korvel {

// What the start reply holds for the special offers.
struct OffersStartSection {
  std::vector<OldSpecialOfferClass> so;
  KORVEL_RECORD(OffersStartSection, so)
};

}  // namespace korvel
