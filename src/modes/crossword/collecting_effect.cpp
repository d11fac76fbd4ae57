/*
 * Flies small items from a starting point to the chest, each one in two phases driven by the fixed
 * step. The controller's Pop routine takes the items of its pool in order, places each at
 * PopPosition and starts it, with a pause in between. An item then moves by itself through Spread
 * and Collect, and Land plays the controller's sound and puts the item to rest. A resting item is
 * free for the next Pop.
 */
#include "modes/crossword/collecting_effect.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace korvel {
namespace {

// The spread's directions are in steps of this many canvas units, to burst as wide on this canvas
// as the items were drawn to.
constexpr double kCanvasUnitsPerStep = 2.5;
constexpr double kUpwardBias = 0.3;
constexpr double kUpwardLift = 10;
constexpr double kSlowing = 4;

QPointF Lerp(QPointF from, QPointF to, double t) { return from + (to - from) * t; }

}  // namespace

void CollectingAnimation::Initialize(QQuickItem* destination, QPointF start, double scale,
                                     CollectingEffectController* controller) {
  destination_ = destination;
  controller_ = controller;
  SetLocalPosition(this, start);
  setScale(scale);
}

void CollectingAnimation::StartAnimation() {
  SetActive(true);
  Image->setVisible(true);
  Runtime& run = Runtime::Get();
  // With the default factors the sideways part lies between -3.75 and 3.75 and the other between
  // 19 and 39: (0 - 0.3) * 8 + 10 is 7.6, times 2.5 is 19. That second part stays positive, so the
  // items all leave towards the same side.
  direction_ = QPointF((run.RandomReal(0, 1) - 0.5) * MoveHorizontalFactor,
                       (run.RandomReal(0, 1) - kUpwardBias) * MoveUpFactor + kUpwardLift) *
               kCanvasUnitsPerStep;
  speed_ = 1;
  t_ = 0;
  phase_ = Phase::kSpreading;
}

void CollectingAnimation::Stop() {
  phase_ = Phase::kResting;
  SetActive(false);
}

void CollectingAnimation::OnFixedStep() {
  // AnimationSpeed scales the time, not the distance of a step: at 2, an ExpansionDuration of 1 is
  // over in about half a second.
  const double step = FixedStepTime() * AnimationSpeed;
  if (phase_ == Phase::kSpreading)
    Spread(step);
  else if (phase_ == Phase::kCollecting)
    Collect(step);
}

void CollectingAnimation::Spread(double step) {
  if (t_ >= ExpansionDuration) {
    phase_ = Phase::kCollecting;
    t_ = 0;
    // Both ends of the second phase are fixed here, where the burst stopped. With a factor of 2,
    // an item of scale 1 shrinks towards 0.5.
    collect_from_ = LocalPosition(this);
    target_scale_ = scale() / ScaleDiminutionFactor;
    Collect(step);
    return;
  }
  t_ += step;
  SetLocalPosition(this, LocalPosition(this) + direction_ * speed_);
  // The speed falls from 1 at the start to exp(-4), about 0.02, at the end of the spread, so the
  // item almost stands still before it is drawn in.
  speed_ = std::exp(-kSlowing * t_ / ExpansionDuration);
}

// The chest is reached in its parent's terms, wherever the chest itself lies.
void CollectingAnimation::Collect(double step) {
  // t_ is capped at 1 below, so the item is drawn once exactly on the chest and lands at the
  // following step. If the chest has gone, it lands where it is.
  if (t_ >= 1 || !destination_) return Land();
  t_ = std::min(t_ + step, 1.0);
  // Worked out at each step, so an item still arrives when the chest moves during the flight.
  const QPointF to = WorldToLocal(parentItem(), WorldPosition(destination_));
  SetLocalPosition(this, Lerp(collect_from_, to, t_));
  setScale(scale() + (target_scale_ - scale()) * t_);
}

void CollectingAnimation::Land() {
  if (controller_) controller_->PlayCollectingSound();
  Stop();
}

void CollectingEffectController::CollectItem(int quantity) {
  // The items must rest before the new Pop starts, or it would end at the first one still flying.
  // Stopping the routines keeps an earlier Pop from sending out more items.
  DisableStar();
  StopRoutines();
  Start(Pop(quantity));
}

void CollectingEffectController::CollectItemAtPosition(int quantity, QPointF position) {
  SetWorldPosition(PopPosition, position);
  Start(Pop(quantity));
}

void CollectingEffectController::DisableStar() {
  for (CollectingAnimation* item : Pool()) item->Stop();
}

void CollectingEffectController::PlayCollectingSound() {
  SoundManager& sound = *SoundManager::Instance;
  if (sound.EffectSourceHolds(kHushesCollectingEffect)) return;
  if (kCollectedItemEffect < sound.EnvironmentSounds.size()) {
    sound.PlayOneShot(sound.EnvironmentSounds[kCollectedItemEffect].Sound);
  }
}

std::vector<CollectingAnimation*> CollectingEffectController::Pool() const {
  std::vector<CollectingAnimation*> pool;
  for (QQuickItem* child : childItems()) {
    if (auto* item = qobject_cast<CollectingAnimation*>(child)) pool.push_back(item);
  }
  return pool;
}

// The first at once; it stops at the end of the pool, or at an item that is still on its way.
Routine CollectingEffectController::Pop(int quantity) {
  const std::vector<CollectingAnimation*> pool = Pool();
  for (int i = 0; i < quantity; ++i) {
    if (i >= std::ssize(pool) || pool[i]->IsRunning()) co_return;
    // PopPosition is read for each item, so moving it during a Pop changes where the remaining
    // items start.
    const QPointF start = WorldToLocal(pool[i]->parentItem(), WorldPosition(PopPosition));
    pool[i]->Initialize(ChestGhandon, start, 1, this);
    pool[i]->StartAnimation();
    co_await Seconds(EmissionRate);
  }
}

}  // namespace korvel

#include "moc_collecting_effect.cpp"
