/*
 * Rests for a random time between 30 and 60 seconds, swings the parent, and repeats.
 */
#include "board/view/hint_wiggle.h"

#include "engine/animation/tween.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr double kShortestRest = 30;
constexpr double kLongestRest = 60;
constexpr int kSwings = 3;
constexpr double kAngle = 15;
constexpr double kTurnTime = 0.2;
constexpr double kResetTime = 0.1;

}  // namespace

void HintWiggle::OnEnable() {
  // Straightens a button that was left tilted when a swing was cut short.
  Tween::Rotate(parentItem(), 0, kResetTime);
  Start(HintShake());
}

Routine HintWiggle::HintShake() {
  QQuickItem* button = parentItem();
  while (true) {
    co_await Seconds(Runtime::Get().RandomReal(kShortestRest, kLongestRest));
    // Not awaited: six turns and the return take 7 * 0.2 = 1.4 seconds, well within the shortest
    // rest, so two wiggles do not overlap.
    Tween wiggle = Tween::Sequence(button);
    for (int swing = 0; swing < kSwings; ++swing) {
      wiggle.Append(Tween::Rotate(button, kAngle, kTurnTime));
      wiggle.Append(Tween::Rotate(button, -kAngle, kTurnTime));
    }
    wiggle.Append(Tween::Rotate(button, 0, kTurnTime));
  }
}

}  // namespace korvel

#include "moc_hint_wiggle.cpp"
