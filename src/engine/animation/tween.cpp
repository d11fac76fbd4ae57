/*
 * Advances every tween from one list, once for each OnAnimate of the frame clock. The static
 * builders add a TweenState to that list and return a handle that shares it, so chained calls go
 * on shaping a tween already in the list. A step reads its start value only when it is reached,
 * and so goes on from where the step before left the item. A null target is the one sign that a
 * tween is over: killing merely clears it, and the next frame sweeps it out.
 */
#include "engine/animation/tween.h"

#include <QQuickItem>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace korvel {

struct TweenState {
  using Setter = std::function<void(double progress)>;

  struct Step {
    double seconds = 0;
    std::function<Setter()> begin = {};  // Reads the start value. Empty for a pause.
    QEasingCurve curve = QEasingCurve::OutQuad;
    Setter set = {};
  };
  enum class Repeat { kOnce, kLoop, kYoyo };

  // Returns whether the tween has reached its end.
  bool Advance(double seconds);

  QPointer<QQuickItem> target;  // Null once the tween is over.
  std::vector<Step> steps;
  Action on_complete;
  std::optional<int> id;
  Repeat repeat = Repeat::kOnce;
  bool essential = false;

  std::size_t current = 0;
  double elapsed = 0;  // In the current step; negative during the delay.
  bool backwards = false;
};

bool TweenState::Advance(double seconds) {
  // Frame times add up with small errors; without this allowance a step could last a frame too
  // long.
  constexpr double kRounding = 1e-6;
  elapsed += seconds;
  if (elapsed < 0) return false;
  // One long frame may end several steps. With steps of 0.2 and 0.3 seconds and 0.35 elapsed, the
  // first gets its end value and the second goes on at 0.15. The target is checked again each
  // time, since a setter may end the tween.
  for (; current < steps.size() && target; ++current) {
    Step& step = steps[current];
    // Made once and kept, so that every repeat runs between the same two values instead of
    // starting from where the last one ended.
    if (step.begin && !step.set) step.set = step.begin();
    const bool is_over = elapsed >= step.seconds - kRounding;
    // A step of zero seconds is over at once, so this never divides by zero.
    const double progress = is_over ? 1 : elapsed / step.seconds;
    // A loop goes on for as long as its screen stays, so it moves at the ambient rate, and not at
    // all where nothing of it is drawn.
    const bool shows =
        repeat == Repeat::kOnce
            ? is_over || target->isVisible()
            : IsDrawn(target) && (is_over || Runtime::Get().Clock().IsAmbientFrame());
    if (step.set && shows) {
      step.set(step.curve.valueForProgress(backwards ? 1 - progress : progress));
    }
    if (!is_over) return false;
    elapsed -= step.seconds;
  }
  if (repeat == Repeat::kOnce) return true;
  // What is left in `elapsed` carries over, so repeats do not lose the remainder of a frame.
  current = 0;
  if (repeat == Repeat::kYoyo) {
    // Steps A, B come back as B, A, each with its curve read from 1 down to 0, so the way back
    // retraces the way there.
    backwards = !backwards;
    std::ranges::reverse(steps);
  }
  return false;
}

namespace {

class Tweens : public QObject {
 public:
  static Tweens& Get() { return Runtime::State<Tweens>(); }
  Tweens() { Runtime::Get().Clock().OnAnimate.Add(this, &Tweens::Advance); }

  template <class Predicate>
  void KillIf(Predicate should_die) {
    for (const auto& tween : running) {
      // Only marks the tween. A setter or a completion may kill while Advance walks the list, so
      // nothing is erased here.
      if (should_die(*tween)) tween->target.clear();
    }
  }

  std::vector<std::shared_ptr<TweenState>> running;

 private:
  void Advance(double seconds) {
    KillIf([](const TweenState& tween) {
      return tween.repeat != TweenState::Repeat::kOnce && tween.target &&
             !tween.target->isVisible();
    });
    std::erase_if(running, [](const auto& tween) { return !tween->target; });
    // The count is taken first, so tweens added by a setter or a completion wait for the next
    // frame. Adding may move the vector's storage, hence the index; the state itself stays put
    // behind its pointer.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
      TweenState& tween = *running[i];
      if (!tween.target || !tween.Advance(seconds) || !tween.target) continue;
      // Cleared before the call, so that the completion finds this tween over and can start
      // another on the same item.
      tween.target.clear();
      if (tween.on_complete) tween.on_complete();
    }
  }
};

}  // namespace

template <class Value, class Get, class Set>
Tween Tween::To(QQuickItem* target, Value to, double seconds, Get get, Set set) {
  Tween tween = Sequence(target);
  const auto begin = [=, item = QPointer(target)]() -> TweenState::Setter {
    if (!item) return {};
    return [=, from = std::invoke(get, item.data())](double progress) {
      // Progress may pass 1 on an overshooting curve: from 10 to 20, a progress of 1.15 sets 21.5.
      if (item) std::invoke(set, item.data(), from + (to - from) * progress);
    };
  };
  tween.state_->steps.push_back({.seconds = seconds, .begin = begin});
  return tween;
}

Tween Tween::Move(QQuickItem* target, QPointF local, double seconds) {
  return To(target, local, seconds, LocalPosition, SetLocalPosition);
}

Tween Tween::MoveWorld(QQuickItem* target, QPointF world, double seconds) {
  return To(target, world, seconds, WorldPosition, SetWorldPosition);
}

Tween Tween::Scale(QQuickItem* target, double scale, double seconds) {
  return To(target, scale, seconds, &QQuickItem::scale, &QQuickItem::setScale);
}

Tween Tween::Rotate(QQuickItem* target, double degrees, double seconds) {
  return To(target, degrees, seconds, Angle, SetAngle);
}

Tween Tween::Fade(QQuickItem* target, double opacity, double seconds) {
  return To(target, opacity, seconds, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tween Tween::Number(QQuickItem* target, double from, double to, double seconds,
                    std::function<void(double)> set) {
  // The target's own values are neither read nor written; it only lends the tween its lifetime and
  // visibility.
  return To(
      target, to, seconds, [from](QQuickItem*) { return from; },
      [set](QQuickItem*, double value) { set(value); });
}

Tween Tween::Sequence(QQuickItem* target) {
  return Tween(Tweens::Get().running.emplace_back(new TweenState{.target = target}));
}

void Tween::KillAll() {
  Tweens::Get().KillIf([](const TweenState& tween) { return !tween.essential; });
}

void Tween::KillId(int id) {
  Tweens::Get().KillIf(
      [id](const TweenState& tween) { return tween.id == id && !tween.essential; });
}

void Tween::KillTarget(const QQuickItem* target) {
  // Takes essential tweens too, unlike KillAll and KillId.
  Tweens::Get().KillIf([target](const TweenState& tween) { return tween.target == target; });
}

bool Tween::IsTweening(const QQuickItem* target) {
  return std::ranges::any_of(Tweens::Get().running,
                             [target](const auto& tween) { return tween->target == target; });
}

Tween& Tween::Ease(const QEasingCurve& curve) {
  // Reaches only the steps present now; those appended later keep their own curves.
  for (TweenState::Step& step : state_->steps) step.curve = curve;
  return *this;
}

Tween& Tween::Delay(double seconds) {
  // A delay of 0.5 starts at -0.5, and Advance does nothing until that reaches zero. Any excess of
  // the frame that crosses it counts toward the first step.
  state_->elapsed = -seconds;
  return *this;
}

Tween& Tween::Id(int id) {
  state_->id = id;
  return *this;
}

Tween& Tween::Loop() {
  state_->repeat = TweenState::Repeat::kLoop;
  return *this;
}

Tween& Tween::Yoyo() {
  state_->repeat = TweenState::Repeat::kYoyo;
  return *this;
}

Tween& Tween::Essential() {
  state_->essential = true;
  return *this;
}

Tween& Tween::Append(const Tween& next) {
  // Takes over the steps with their curves, and a remaining delay as a pause before them. The id,
  // repeat mode and completion of `next` are not carried over, and clearing its target keeps it
  // from also running by itself.
  TweenState& taken = *next.state_;
  if (taken.elapsed < 0) Pause(-taken.elapsed);
  std::ranges::move(taken.steps, std::back_inserter(state_->steps));
  taken.target.clear();
  return *this;
}

Tween& Tween::Pause(double seconds) {
  state_->steps.push_back({.seconds = seconds});
  return *this;
}

Tween& Tween::SetCompletion(Action call) {
  state_->on_complete = std::move(call);
  return *this;
}

// A default-constructed handle has no state and counts as inactive.
bool Tween::IsActive() const { return state_ && state_->target; }

void Tween::Kill() {
  if (state_) state_->target.clear();
}

}  // namespace korvel
