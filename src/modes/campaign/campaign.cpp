#include "modes/campaign/campaign.h"

#include "modes/campaign/campaign_manager.h"

namespace korvel {

CampaignStatEnum CampaignState() { return CampaignManager::Instance->CampaignStat; }

void CheckCampaign() { CampaignManager::Instance->CheckInitCampReq(); }

void OpenRunningCampaign() { CampaignManager::Instance->OnRunningCampaignBtnClick(); }

}  // namespace korvel
