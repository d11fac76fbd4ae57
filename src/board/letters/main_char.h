#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

namespace korvel {

// One letter of the wheel. The one that is pressed gets the whole swipe, and so it is also the one
// that tells when the finger enters and leaves the others.
class MainChar : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Picture* wordSprite MEMBER WordSprite REQUIRED)
  Q_PROPERTY(bool held MEMBER held_ NOTIFY heldChanged)

 public:
  MainChar() { SetLocked(false); }

  void SetLocked(bool locked) { setAcceptedMouseButtons(locked ? Qt::NoButton : Qt::LeftButton); }
  bool IsLocked() const { return acceptedMouseButtons() == Qt::NoButton; }
  void SetHeld(bool held);
  bool contains(const QPointF& point) const override;

  // Each takes over from the last of its kind.
  Tween& FlyTo(QPointF place, double seconds);
  void TurnTo(double degrees, double seconds);
  bool IsFlying() const { return flight_.IsActive(); }

  Picture* WordSprite = nullptr;
  QString Value;

 signals:
  void heldChanged();

 private:
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { OnPointerUp(); }
  void mouseUngrabEvent() override { OnPointerUp(); }
  void OnPointerUp();

  bool held_ = false;
  bool pressed_ = false;
  QPointer<MainChar> under_finger_;
  Tween flight_;
  Tween turn_;
};

}  // namespace korvel
