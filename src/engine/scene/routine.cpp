/*
 * Builds the waits that routines and delayed calls hold: conditions which the scheduler polls
 * until they are true.
 */
#include "engine/scene/routine.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {

Wait Seconds(double seconds) {
  constexpr double kRounding = 1e-6;  // Sixty sixtieths must make a second.
  const FrameClock& clock = Runtime::Get().Clock();
  const double now = clock.Time();
  return Until([&clock, now, seconds] {
    // The first test makes even a wait of zero last until the clock moves. From time 0, one second
    // is over at 0.999999.
    return clock.Time() > now && clock.Time() >= now + seconds - kRounding;
  });
}

Wait NextFrame() { return Seconds(0); }

Wait EndOfFrame() {
  return {.is_over = [] { return true; }, .at_frame_end = true};
}

Wait Until(std::function<bool()> condition) { return {.is_over = std::move(condition)}; }

}  // namespace korvel
