/*
 * Gives each test a Runtime over a temporary folder, with recorded analytics and a clock that
 * moves only when Play or PauseFor moves it.
 */
#include "support/runtime_test.h"

#include <cmath>

#include "core/settings/settings.h"
#include "platform/desktop/desktop_device.h"
#include "platform/platform.h"
#include "support/files.h"

namespace korvel {

RuntimeTest::RuntimeTest()
    : options_{.app_version = "6.0",
               .data_dir = data_dir_.path(),
               .content_dir = BuildPath("content"),
               .seed = 1,
               .stepped = true} {
  Restart();
}

void RuntimeTest::Restart() {
  runtime_.emplace(options_);
  Runtime::State<Settings>() = FromJson<Settings>(ReadFile(BuildPath("config/local.json"))).value();
  // The raw pointer is taken before the move because the platform becomes the owner; each Restart
  // must refresh it.
  auto analytics = std::make_unique<RecordingAnalytics>();
  analytics_ = analytics.get();
  Platform::Get().analytics = std::move(analytics);
  Platform::Get().device = std::make_unique<DesktopDevice>(options_.data_dir);
}

void RuntimeTest::Play(double seconds) {
  // Rounds to whole frames, so under half a frame plays none.
  for (long frames = std::lround(seconds / FrameClock::kFrameTime); frames > 0; --frames)
    Clock().Step();
}

void RuntimeTest::PauseFor(double seconds) {
  Clock().SetPaused(true);
  Clock().Skip(seconds);
  Clock().SetPaused(false);
}

}  // namespace korvel
