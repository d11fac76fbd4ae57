/*
 * Turns a Report into a pause and a resume at the next frame end, however many reports came before
 * it.
 */
#include "platform/desktop/round_trip.h"

#include <utility>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {

RoundTrip::RoundTrip() { Runtime::Get().Clock().OnFrameEnd.Add(this, &RoundTrip::OnFrameEnd); }

void RoundTrip::OnFrameEnd() {
  // Cleared first, so a Report made during the pause or resume waits for the next frame end.
  if (!std::exchange(pending_, false)) return;
  FrameClock& clock = Runtime::Get().Clock();
  clock.SetPaused(true);
  clock.SetPaused(false);
}

}  // namespace korvel
