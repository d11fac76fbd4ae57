#pragma once

#include "engine/scene/component.h"

namespace korvel {

// Now and then shakes its parent, to remind the player of it.
class HintWiggle : public Component {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnEnable() override;
  Routine HintShake();
};

}  // namespace korvel
