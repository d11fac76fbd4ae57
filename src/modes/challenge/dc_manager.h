#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The daily challenge. So far only the rule that opens it.
class DCManager : public Unique<DCManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsDcUnlock() const;
  void StartDc();

  int StartSeason = 3;
  int StartLevel = 4;
  QList<int> Price;  // The coins of each step.
};

}  // namespace korvel
