#pragma once

#include "engine/scene/component.h"

namespace korvel {

// The popup after a step of the daily challenge. Not built yet.
class DailyChallengeVictoryPanel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void PopUpDailyChallengeVictory(int /*step*/, int /*coin*/, const QString& /*today_text*/) {}
};

}  // namespace korvel
