/*
 * Turns a sideways drag into a change of season. Presses and moves arrive directly or through the
 * child filter, and both routes feed the same handlers. Once the pull exceeds the tap slack the
 * strip follows the finger, and a release or a lost grab settles it by the distance pulled.
 */
#include "board/map/swap_system.h"

#include "board/map/map_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

// In world units.
constexpr double kTapSlack = 0.12;
constexpr double kSwipeDistance = 1;
constexpr double kLongestPull = 3;

double WorldX(const QMouseEvent* event) { return WindowToWorld(event->scenePosition()).x(); }

}  // namespace

bool SwapSystem::childMouseEventFilter(QQuickItem*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) mousePressEvent(static_cast<QMouseEvent*>(event));
  if (event->type() != QEvent::MouseMove) return false;
  mouseMoveEvent(static_cast<QMouseEvent*>(event));
  if (dragging_) grabMouse();
  return dragging_;
}

void SwapSystem::mousePressEvent(QMouseEvent* event) { pressed_x_ = WorldX(event); }

void SwapSystem::mouseMoveEvent(QMouseEvent* event) {
  Xamount = WorldX(event) - pressed_x_;
  if (!dragging_ && std::abs(Xamount) > kTapSlack) OnBeginDrag();
  if (dragging_) OnDrag();
}

void SwapSystem::OnBeginDrag() {
  dragging_ = true;
  // A tween still running would pull the strip away from the finger and make the start position
  // below out of date.
  Tween::KillTarget(Scroll);
  strip_start_ = LocalPosition(Scroll);
}

void SwapSystem::OnDrag() {
  if (std::abs(Xamount) >= kLongestPull) return;
  SetLocalPosition(Scroll, strip_start_ + QPointF(Xamount * kCanvasUnitsPerWorldUnit, 0));
}

void SwapSystem::OnEndDrag() {
  // Release and ungrab can both arrive for one gesture, so the first clears the flag and the
  // second does nothing.
  if (!std::exchange(dragging_, false)) return;
  if (Xamount >= kSwipeDistance) {
    BaseMap->MoveToPreviousSeason();
  } else if (Xamount <= -kSwipeDistance) {
    BaseMap->MoveToNextSeason();
  } else {
    BaseMap->StayInSeason();
  }
}

}  // namespace korvel

#include "moc_swap_system.cpp"
