#pragma once

#include "standin/clock.h"
#include "standin/http/router.h"

namespace korvel::standin {

// The part of the start reply that the legacy server gives too: the clocks, and the ads, all off.
inline Json ClientConfig() {
  const std::int64_t now = UtcNow();
  return {{"ts", TehranTime(now)},
          {"un", now},
          {"tehran_day_end", EndOfDay(TehranTime(now))},
          {"ads", {{"adV", 0}, {"adB", 0}}}};
}

}  // namespace korvel::standin
