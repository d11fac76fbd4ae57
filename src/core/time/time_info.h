#pragma once

namespace korvel {

// A time left, split for display.
struct TimeInfoStruct {
  // Drops the fraction. Less than nothing is nothing, and the most is what an int of seconds holds.
  static TimeInfoStruct FromSeconds(double seconds);

  bool operator==(const TimeInfoStruct&) const = default;

  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

}  // namespace korvel
