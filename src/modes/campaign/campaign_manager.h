#pragma once

#include "engine/scene/component.h"

namespace korvel {

enum class CampaignStatEnum { None, Upcoming, Running, Finished };

// Time-limited campaigns. Not built yet: no campaign ever starts.
class CampaignManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void CheckInitCampReq() {}
  void OnRunningCampaignBtnClick() {}

  CampaignStatEnum CampaignStat = CampaignStatEnum::None;
};

}  // namespace korvel
