#pragma once

#include <QString>

#include "engine/data/record.h"

namespace korvel {

// What the start reply holds for the campaign.
struct CampaignStartSection {
  QString cmp;  // "1" while a campaign runs.
  KORVEL_RECORD(CampaignStartSection, cmp)
};

}  // namespace korvel
