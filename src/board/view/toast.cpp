/*
 * Plays one toast at a time: Slide() moves Body in, waits, moves it out and hides it, with Body's
 * visibility serving as the busy flag.
 */
#include "board/view/toast.h"

#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

constexpr QPointF kHiddenAt(0, 8);
constexpr QPointF kShownAt(0, 4.5);
constexpr double kSlideTime = 1;
constexpr double kHalfTime = 1.5;
constexpr double kOvershoot = 0.5;

}  // namespace

void Toast::OnEnable() {
  Tween::KillTarget(Body);
  // Left visible, Body would make Slide() drop each later toast.
  Body->setVisible(false);
}

Routine Toast::Slide() {
  co_await EndOfFrame();
  if (Body->isVisible()) co_return;  // Dropped, not queued: by then it would be about another word.
  SetWorldPosition(Body, kHiddenAt);
  Body->setVisible(true);
  Tween::MoveWorld(Body, kShownAt, kSlideTime).Ease(OutBack(kOvershoot));
  // Counted from the start of the tween: 1 s of sliding, then 0.5 s at rest.
  co_await Seconds(kHalfTime);
  Tween::MoveWorld(Body, kHiddenAt, kSlideTime).Ease(InBack(kOvershoot));
  co_await Seconds(kHalfTime);
  Body->setVisible(false);
}

}  // namespace korvel

#include "moc_toast.cpp"
