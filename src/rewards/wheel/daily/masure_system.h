#pragma once

#include "engine/scene/component.h"
#include "rewards/wheel/daily/wheel_rules.h"

namespace korvel {

class WheelRotateManager;

// The wheel's face under the finger: a round area over the wheel, which turns the wheel as the
// finger goes round its centre and lets it go with a flick.
class MasureSystem : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Set by the wheel's manager before the first touch.
  void Attach(WheelRotateManager* rotate_wheel, QQuickItem* wheel);
  void SetEnableToRool(bool enable);

  bool contains(const QPointF& point) const override;

  QQuickItem* wheelTransform = nullptr;
  WheelRotateManager* RotateWheel = nullptr;
  bool Touch = false;        // A drag is running.
  bool EnableToRool = true;  // A drag may start.
  bool TurnRight = false;
  double startAngle = 0;
  double angle = 0;  // How far the wheel lags behind the finger.
  double Localangle = 0;

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { EndDrag(); }
  void mouseUngrabEvent() override { EndDrag(); }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

  double PointerAngle(QPointF in_window) const;
  void EndDrag();
  void AllowDragging() { SetEnableToRool(true); }

  WheelDrag drag_;
};

}  // namespace korvel
