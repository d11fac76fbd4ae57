#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "modes/campaign/campaign.h"

namespace korvel {

// Time-limited campaigns. Not built yet: no campaign ever starts.
class CampaignManager : public Unique<CampaignManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  void CheckInitCampReq() {}
  void OnRunningCampaignBtnClick() {}

  CampaignStatEnum CampaignStat = CampaignStatEnum::None;
};

}  // namespace korvel
