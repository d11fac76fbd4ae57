/*
 * Turns sideways movement of a pressed pointer into pull events, whether the press lands on the
 * area itself or on a button in it, whose events pass through the filter first.
 */
#include "board/level_select/page_swipe.h"

#include <QMouseEvent>

namespace korvel {
namespace {

constexpr double kTapSlack = 16;

}  // namespace

bool PageSwipe::childMouseEventFilter(QQuickItem*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) mousePressEvent(static_cast<QMouseEvent*>(event));
  if (event->type() == QEvent::MouseButtonRelease) pressed_ = false;
  if (event->type() != QEvent::MouseMove) return false;
  mouseMoveEvent(static_cast<QMouseEvent*>(event));
  // The grab sends the rest of the touch, its release included, to this item's own handlers.
  if (pulling_) grabMouse();
  return pulling_;
}

void PageSwipe::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  pressed_x_ = X(event);
}

void PageSwipe::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  pulled_ = X(event) - pressed_x_;
  if (!pulling_ && std::abs(pulled_) > kTapSlack && CanPull()) pulling_ = true;
  if (pulling_) OnPull.Raise(pulled_);
}

// Scene positions serve both paths, as a child's event has the child's coordinates.
double PageSwipe::X(const QMouseEvent* event) const {
  return mapFromScene(event->scenePosition()).x();
}

void PageSwipe::LetGo() {
  pressed_ = false;
  if (std::exchange(pulling_, false)) OnLetGo.Raise(pulled_);
}

}  // namespace korvel

#include "moc_page_swipe.cpp"
