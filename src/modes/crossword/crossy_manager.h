#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The crossword mode. So far only the rule that opens it.
class CrossyManager : public Unique<CrossyManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsUnlock() const;
  void InitCrossy();

  int UnlockSeason = 2;
  int UnlockLevel = 4;
};

}  // namespace korvel
