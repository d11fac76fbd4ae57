/*
 * Keeps one UTC timestamp for the run, which a routine steps once a second and OnPause moves on by
 * the length of a pause. Until Init sets it, queries read the frame clock's UTC time.
 */
#include "core/time/utc_time_helper.h"

#include "core/time/unix_time.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

struct UtcClock {
  bool started = false;
  double timestamp = 0;
};

UtcClock& Utc() { return Runtime::State<UtcClock>(); }

}  // namespace

double UtcTimeHelper::UtcTimestamp() {
  return Utc().started ? Utc().timestamp : ConvertToUnixTimestamp(Runtime::Get().Clock().UtcNow());
}

void UtcTimeHelper::Init(double cur_utc_timestamp) {
  Utc().timestamp = cur_utc_timestamp;
  // A later Init only corrects the time; a second Tick would make it run at double speed.
  if (!std::exchange(Utc().started, true)) Start(Tick());
}

void UtcTimeHelper::OnEnable() {
  if (Utc().started) Start(Tick());
}

void UtcTimeHelper::OnPause(bool paused) {
  const double now = Runtime::Get().Clock().RealTime();
  if (paused) {
    pause_time_ = now;
  } else if (Utc().started) {
    // Paused at real time 100 and resumed at 130, the clock gains 30.
    Utc().timestamp += now - pause_time_;
  }
}

Routine UtcTimeHelper::Tick() {
  while (true) {
    co_await Seconds(1);
    Utc().timestamp += 1;
  }
}

}  // namespace korvel

#include "moc_utc_time_helper.cpp"
