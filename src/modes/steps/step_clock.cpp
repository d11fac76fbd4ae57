/*
 * Beats a clock icon and its alarm in an endless routine, and puts both back to rest when asked.
 */
#include "modes/steps/step_clock.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"

namespace korvel {
namespace {

constexpr double kPulseHalf = 0.18;  // Seconds to grow and turn red, and as many back.
constexpr double kPulseRest = 0.4;
constexpr double kPulseScale = 1.1;

}  // namespace

Routine PulseClock(QQuickItem* icon, QQuickItem* alarm, int* beats) {
  // One beat lasts 0.18 + 0.18 + 0.4 = 0.76 seconds. The loop has no exit, so whoever started it
  // must stop it.
  while (true) {
    ++*beats;
    Tween::Scale(icon, kPulseScale, kPulseHalf);
    Tween::Fade(alarm, 1, kPulseHalf);
    co_await Seconds(kPulseHalf);
    Tween::Scale(icon, 1, kPulseHalf);
    Tween::Fade(alarm, 0, kPulseHalf);
    co_await Seconds(kPulseHalf);
    PlayEffect(SoundEnum::Score);
    co_await Seconds(kPulseRest);
  }
}

void StopClockPulse(QQuickItem* icon, QQuickItem* alarm) {
  // The tweens go first, or a running one would overwrite the resting values. This does not stop
  // the routine itself.
  Tween::KillTarget(icon);
  Tween::KillTarget(alarm);
  icon->setScale(1);
  alarm->setOpacity(0);
}

}  // namespace korvel
