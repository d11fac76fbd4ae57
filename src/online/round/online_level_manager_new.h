#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The board of an online round. Not built yet: no round ever starts.
class OnlineLevelManagerNew : public Unique<OnlineLevelManagerNew> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackPressed() {}

  bool IsOnlineGame = false;
  QString RoomId;        // The room of the round being played.
  bool Running = false;  // The round's clock runs.
};

}  // namespace korvel
