#pragma once

#include "engine/widgets/blocker.h"

namespace korvel {

class MapData;

// Lets a finger swipe the page's strip from season to season. A touch that lands on a button inside
// it is taken away from that button as soon as it moves sideways.
class SwapSystem : public Blocker {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scroll MEMBER Scroll REQUIRED)

 public:
  SwapSystem() { setFiltersChildMouseEvents(true); }

  QQuickItem* Scroll = nullptr;
  MapData* BaseMap = nullptr;
  double Xamount = 0;  // How far right the finger has gone, in world units.

 private:
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { OnEndDrag(); }
  void mouseUngrabEvent() override { OnEndDrag(); }
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

  double pressed_x_ = 0;
  QPointF strip_start_;
  bool dragging_ = false;
};

}  // namespace korvel
