#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The board of a campaign step, active while one is played. Not built yet.
class CampaignLevelManager : public Unique<CampaignLevelManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnBackPressed() {}
};

}  // namespace korvel
