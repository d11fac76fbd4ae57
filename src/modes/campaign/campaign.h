#pragma once

#include <QString>

#include "engine/data/record.h"

namespace korvel {

// What the rest of the game may ask of the time-limited campaigns.

enum class CampaignStatEnum { None, Upcoming, Running, Finished };

// What the start reply holds for the campaign.
struct CampaignStartSection {
  QString cmp;  // "1" while a campaign runs.
  KORVEL_RECORD(CampaignStartSection, cmp)
};

// Where the campaign stands: a message about it waits until one runs.
CampaignStatEnum CampaignState();
// Asks the server for the campaign that runs, when the start reply says one does, or when there
// was no reply to say.
void CheckCampaign();
// A message's button: the running campaign's page.
void OpenRunningCampaign();

}  // namespace korvel
