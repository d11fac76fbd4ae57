/*
 * Splits seconds into display units by whole division.
 */
#include "core/time/time_info.h"

#include <algorithm>
#include <limits>

namespace korvel {

TimeInfoStruct TimeInfoStruct::FromSeconds(double seconds) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  constexpr int kDay = 24 * kHour;
  const int whole =
      static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
  // 93784 seconds give 1 day, 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes and 4 seconds.
  return {whole / kDay, whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute};
}

}  // namespace korvel
