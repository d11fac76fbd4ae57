#pragma once

#include "standin/ads/ads_section.h"
#include "standin/clock.h"
#include "standin/http/router.h"

namespace korvel::standin {

// The part of the start reply that the legacy server gives too: the clocks and the ads.
inline Json ClientConfig() {
  const std::int64_t now = UtcNow();
  return {{"ts", TehranTime(now)},
          {"un", now},
          {"tehran_day_end", EndOfDay(TehranTime(now))},
          {"ads", AdsSection()}};
}

}  // namespace korvel::standin
