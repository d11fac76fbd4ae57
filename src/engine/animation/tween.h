#pragma once

#include <QPointF>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/core/event.h"

class QQuickItem;

namespace korvel {

struct TweenState;

// A handle to an animation that starts with the next frame and runs whether or not the handle is
// kept. It begins from whatever value its target has when its delay is over, and dies with the
// target. On a hidden target it only sets its end value, and an endless one stops.
class Tween {
 public:
  Tween() = default;

  static Tween Move(QQuickItem* target, QPointF local, double seconds);
  static Tween MoveWorld(QQuickItem* target, QPointF world, double seconds);
  static Tween Scale(QQuickItem* target, double scale, double seconds);
  static Tween Rotate(QQuickItem* target, double degrees, double seconds);
  static Tween Fade(QQuickItem* target, double opacity, double seconds);
  static Tween Number(QQuickItem* target, double from, double to, double seconds,
                      std::function<void(double)> set);
  // Empty until Append and Pause fill it.
  static Tween Sequence(QQuickItem* target);

  // None of these completes what it stops.
  static void KillAll();
  static void KillId(int id);
  static void KillTarget(const QQuickItem* target);
  static bool IsTweening(const QQuickItem* target);

  Tween& Ease(const QEasingCurve& curve);  // OutQuad unless set.
  Tween& Delay(double seconds);
  Tween& Id(int id);
  Tween& Loop();  // Again from the start, endlessly.
  Tween& Yoyo();  // Back and forth, endlessly.
  // Out of reach of KillAll and KillId. For a tween whose end gives the player back control.
  Tween& Essential();
  Tween& Append(const Tween& next);
  Tween& Pause(double seconds);

  // `call` is a method of `owner` or a lambda.
  template <class Owner, class Function>
  Tween& OnComplete(Owner* owner, Function call) {
    return SetCompletion(Weak(owner, call));
  }

  bool IsActive() const;
  void Kill();

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  template <class Value, class Get, class Set>
  static Tween To(QQuickItem* target, Value to, double seconds, Get get, Set set);
  Tween& SetCompletion(Action call);

  std::shared_ptr<TweenState> state_;
};

}  // namespace korvel
