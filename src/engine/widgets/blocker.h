#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Takes the touches within its bounds, so that nothing under it gets them.
class Blocker : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Blocker() { setAcceptedMouseButtons(Qt::LeftButton); }

 protected:
  void mousePressEvent(QMouseEvent*) override {}
};

}  // namespace korvel
