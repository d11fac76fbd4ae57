#pragma once

#include "engine/scene/component.h"

namespace korvel {

// The crossword's board. So far only what the word board listens to.
class CrossyLevelManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Event<bool /*is_duplicate*/> OnExWordFound;
  bool IsCrossy = false;
};

}  // namespace korvel
