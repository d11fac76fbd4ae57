#pragma once

#include "engine/scene/component.h"

namespace korvel {

// A dark layer with a spotlight on one control, and a hand that bobs at it.
class LearnPointerHand : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* hand MEMBER Hand REQUIRED)
  Q_PROPERTY(QRectF spotlight MEMBER spotlight_ NOTIFY spotlightChanged)

 public:
  // The hand's centre bobs between two heights, both on the side of the target where the second
  // one lies.
  struct Pointing {
    double start_offset;         // Canvas units from the target.
    double rotation;             // Degrees: 90 points up and 270 down.
    double dest_offset;          // World units below the target.
    double duration;             // Of one way.
    double target_x_offset = 0;  // World units.
  };

  void Show(const QQuickItem* target, const Pointing& pointing);
  void Close();
  // The dark layer alone.
  void ShowBlackScreen(bool active);

  QQuickItem* Hand = nullptr;

 signals:
  void spotlightChanged();

 private:
  void SetSpotlight(QRectF area);

  QRectF spotlight_;
};

}  // namespace korvel
