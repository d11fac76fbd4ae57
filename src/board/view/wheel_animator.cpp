/*
 * Moves the wheel's letters with tweens and timed routines. AnimationCharStart() picks the resting
 * and held scales from the number of letters, and Hold() and Release() tween to them later, so it
 * has to run first. ShuffleAnim() gathers the letters, deals their places out again and tilts them
 * anew, while shuffling_ keeps a second shuffle from starting.
 */
#include "board/view/wheel_animator.h"

#include "board/letters/wheel_layout.h"
#include "board/level/level_manager.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr int kCrowdedFrom = 6;
constexpr double kAppearTime = 0.2;
constexpr double kAppearOvershoot = 5;
constexpr double kFlightTime = 0.4;
constexpr double kSwellTime = 0.3;

constexpr double kStraightenTime = 0.3;
constexpr double kGatherTime = 0.5;
constexpr double kScatterTime = 0.6;

constexpr double kTiltDelay = 0.4;
constexpr double kSteepestTilt = 15;
constexpr double kQuickestTilt = 0.5;
constexpr double kSlowestTilt = 1;

void ShufflePlaces(std::vector<QPointF>& places) {
  const int count = static_cast<int>(places.size());
  // A Fisher-Yates pass: slot i swaps with a slot from i to count - 1, possibly itself, so a
  // letter can get its old place back.
  for (int i = 0; i < count; ++i) std::swap(places[i], places[Runtime::Get().RandomInt(i, count)]);
}

}  // namespace

void WheelAnimator::AnimationCharStart(double pause) {
  const std::vector<MainChar*>& letters = Board().Letters();
  // Five letters use the normal pair of scales, six or more the Seven pair.
  const bool crowded = std::ssize(letters) >= kCrowdedFrom;
  rest_scale_ = crowded ? SevenFontSizeNorm : FontSizeNorm;
  held_scale_ = crowded ? SevenfontSizeHold : FontSizeHold;

  const auto places = WheelPlaces(std::ssize(letters), Board().Words().Design().MainWord.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    SetLocalPosition(letters[i], kWheelCentre);
    letters[i]->SetActive(true);
    Tween::Scale(letters[i], rest_scale_, kAppearTime).Ease(OutBack(kAppearOvershoot)).Essential();
    letters[i]->FlyTo(places[i], kFlightTime).Ease(InOutFlash()).Delay(pause);
  }
}

Routine WheelAnimator::Tilt() {
  // In a shuffle this equals the 0.4 s flight, so the letters start turning as they land.
  co_await Seconds(kTiltDelay);
  for (MainChar* letter : Board().Letters()) {
    const double angle = Runtime::Get().RandomReal(-kSteepestTilt, kSteepestTilt);
    letter->TurnTo(angle, Runtime::Get().RandomReal(kQuickestTilt, kSlowestTilt));
  }
}

void WheelAnimator::Shuffle() {
  if (!std::exchange(shuffling_, true)) Start(ShuffleAnim());
}

Routine WheelAnimator::ShuffleAnim() {
  const std::vector<MainChar*>& letters = Board().Letters();
  std::vector<QPointF> places;
  for (MainChar* letter : letters) {
    // Read before FlyTo() starts to move the letter away from its place.
    places.push_back(LocalPosition(letter));
    letter->FlyTo(kWheelCentre, kFlightTime).Ease(QEasingCurve::InExpo);
    letter->TurnTo(0, kStraightenTime);
  }
  ShufflePlaces(places);
  // Outlasts the 0.4 s flight, so the letters have met before they scatter.
  co_await Seconds(kGatherTime);

  // The letters are a reference into the board and may have changed in number during the wait.
  for (std::size_t i = 0; i < std::min(letters.size(), places.size()); ++i) {
    letters[i]->FlyTo(places[i], kFlightTime).Ease(InOutFlash());
  }
  RotateMainChar();
  // The flight is over by then, but the tilts, which end 0.9 to 1.4 s in, are still turning.
  co_await Seconds(kScatterTime);

  // Cleared before the event, so a listener can start another shuffle.
  shuffling_ = false;
  Board().OnShuffleEnd.Raise();
}

void WheelAnimator::Hold(MainChar* letter) const {
  letter->SetHeld(true);
  Tween::Scale(letter, held_scale_, kSwellTime).Ease(QEasingCurve::OutBounce).Essential();
}

void WheelAnimator::Release(MainChar* letter) const {
  letter->SetHeld(false);
  Tween::Scale(letter, rest_scale_, kSwellTime).Ease(QEasingCurve::InBounce).Essential();
}

}  // namespace korvel

#include "moc_wheel_animator.cpp"
