#pragma once

#include <chrono>
#include <cstdint>

namespace korvel::standin {

// Seconds since 1970.
inline std::int64_t UtcNow() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// Tehran's wall clock, counted as if it were UTC.
inline std::int64_t TehranTime(std::int64_t utc) {
  constexpr std::chrono::seconds kOffset = std::chrono::hours(3) + std::chrono::minutes(30);
  return utc + kOffset.count();
}

inline std::int64_t EndOfDay(std::int64_t time) {
  constexpr std::chrono::seconds kDay = std::chrono::days(1);
  return (time / kDay.count() + 1) * kDay.count();
}

}  // namespace korvel::standin
