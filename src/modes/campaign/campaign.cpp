/*
 * Gives the rest of the game a narrow way into CampaignManager: free functions that pass calls on
 * to its one Instance, and turn its CampaignStat into what the menu button shows and does. Only
 * CampaignButtonState allows for a null Instance; the others need the manager to exist.
 */
#include "modes/campaign/campaign.h"

#include "core/dialog/dialog.h"
#include "core/text/fa.h"
#include "modes/campaign/campaign_manager.h"

namespace korvel {

CampaignStatEnum CampaignState() { return CampaignManager::Instance->CampaignStat; }

void CheckCampaign() { CampaignManager::Instance->CheckInitCampReq(); }

void OpenRunningCampaign() { CampaignManager::Instance->OnRunningCampaignBtnClick(); }

CampaignButton CampaignButtonState() {
  const CampaignManager* campaign = CampaignManager::Instance;
  // The default button is hidden. Past this return InitCampInfo.Camp is dereferenced, so it must
  // be set whenever CampaignStat is not None.
  if (!campaign || campaign->CampaignStat == CampaignStatEnum::None) return {};
  return {.shown = true,
          .label = campaign->InitCampInfo.Camp->Btn,
          .icon = campaign->Pictures.BtnIcon.IsNull() ? Sprite("campaign/cup")
                                                      : campaign->Pictures.BtnIcon};
}

void OnCampaignButtonChange(QObject* owner, std::function<void()> changed) {
  CampaignManager::Instance->OnStateChanged.Add(owner, std::move(changed));
}

void CampaignButtonClick() {
  CampaignManager& campaign = *CampaignManager::Instance;
  switch (campaign.CampaignStat) {
    case CampaignStatEnum::Running:
      return campaign.OnRunningCampaignBtnClick();
    case CampaignStatEnum::Upcoming:
      return ShowDialog(
          {.message = Fa::faConvert(u"رویداد به زودی آغاز می‌شود."_qs)});
    case CampaignStatEnum::Finished:
      return campaign.LeaderboardRequest();
    case CampaignStatEnum::None:
      return;
  }
}

}  // namespace korvel
