/*
 * Adds the real time elapsed since construction to the server's timestamp, so only differences of
 * the local clock matter.
 */
#include "core/time/server_time.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {

ServerTime::ServerTime(double server_timestamp)
    : ServerTimestamp(server_timestamp), StartRealtime(Runtime::Get().Clock().RealTime()) {}

double ServerTime::NowUnixTimestamp() const {
  return ServerTimestamp + (Runtime::Get().Clock().RealTime() - StartRealtime);
}

}  // namespace korvel
