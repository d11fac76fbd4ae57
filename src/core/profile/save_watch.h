#pragma once

#include "engine/scene/unique.h"

namespace korvel {

// Tells the player, in the common dialog, that the disk refuses the game's saves: once, until a
// save succeeds again, which also takes the notice away. The store meanwhile keeps what it could
// not write, and tries again with every later write.
class SaveWatch : public Unique<SaveWatch> {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnFrame() override;
  void Tell();

  bool showing_ = false;
};

}  // namespace korvel
