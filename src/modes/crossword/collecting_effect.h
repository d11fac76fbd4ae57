#pragma once

#include <QPointF>
#include <QPointer>

#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

namespace korvel {

class CollectingEffectController;

// One of the small items that carry the new words of a level into the word chest. It bursts out,
// slows down, and is then drawn into the chest, shrinking; each move is one fixed step of the
// clock, so the flight looks the same at any frame rate.
class CollectingAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Picture* image MEMBER Image REQUIRED)

 public:
  void Initialize(QQuickItem* destination, QPointF start, double scale,
                  CollectingEffectController* controller);
  void StartAnimation();
  // Ends the flight where it is, silently.
  void Stop();
  bool IsRunning() const { return phase_ != Phase::kResting; }

  Picture* Image = nullptr;
  double MoveUpFactor = 8;
  double MoveHorizontalFactor = 3;
  double ScaleDiminutionFactor = 2;
  double ExpansionDuration = 1;
  double AnimationSpeed = 2;

 private:
  enum class Phase { kResting, kSpreading, kCollecting };

  void OnFixedStep() override;
  void Spread(double step);
  void Collect(double step);
  void Land();

  QPointer<QQuickItem> destination_;
  QPointer<CollectingEffectController> controller_;
  Phase phase_ = Phase::kResting;
  QPointF direction_;
  double speed_ = 1;
  double t_ = 0;
  QPointF collect_from_;
  double target_scale_ = 1;
};

// Pops items of its pool, one after another, and flies each into the word chest. The pool is the
// CollectingAnimation children of the controller, in their order.
class CollectingEffectController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* chestGhandon MEMBER ChestGhandon REQUIRED)
  Q_PROPERTY(QQuickItem* popPosition MEMBER PopPosition REQUIRED)
  Q_PROPERTY(double emissionRate MEMBER EmissionRate)

 public:
  // Hides the pool first, then pops one item for each of `quantity`, as far as the pool goes.
  void CollectItem(int quantity);
  // From there, in world units, without hiding what still flies.
  void CollectItemAtPosition(int quantity, QPointF position);
  // Every item hidden and still.
  void DisableStar();
  void PlayCollectingSound();

  std::vector<CollectingAnimation*> Pool() const;

  QQuickItem* ChestGhandon = nullptr;
  QQuickItem* PopPosition = nullptr;
  double EmissionRate = 0.2;  // Seconds between two items.

 private:
  Routine Pop(int quantity);
};

}  // namespace korvel
