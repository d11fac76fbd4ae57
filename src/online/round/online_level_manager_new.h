#pragma once

#include "engine/scene/component.h"

namespace korvel {

// The board of an online round. Not built yet: no round ever starts.
class OnlineLevelManagerNew : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackPressed() {}

  bool IsOnlineGame = false;
};

}  // namespace korvel
