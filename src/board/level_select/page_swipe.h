#pragma once

#include <functional>

#include "engine/widgets/blocker.h"

namespace korvel {

// Lets a finger pull the level select's pages sideways. A touch that lands on a button inside it is
// taken away from that button as soon as it moves sideways, while `CanPull` allows.
class PageSwipe : public Blocker {
  Q_OBJECT
  QML_ELEMENT

 public:
  PageSwipe() { setFiltersChildMouseEvents(true); }

  std::function<bool()> CanPull = [] { return false; };
  // How far right the finger is from where it pressed, in this item's units.
  Event<double> OnPull;
  Event<double> OnLetGo;

 private:
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { LetGo(); }
  void mouseUngrabEvent() override { LetGo(); }
  double X(const QMouseEvent* event) const;
  void LetGo();

  double pressed_x_ = 0;
  double pulled_ = 0;
  bool pressed_ = false;
  bool pulling_ = false;
};

}  // namespace korvel
