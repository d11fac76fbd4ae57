#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "engine/data/record.h"
#include "engine/widgets/sprite.h"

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

// The main menu's campaign button: shown once the campaign's state is known, with its label and
// cup.
struct CampaignButton {
  bool shown = false;
  QString label;  // Plain Persian, unshaped.
  Sprite icon;
};
CampaignButton CampaignButtonState();
// `changed` hears every change of the button, while `owner` lives.
void OnCampaignButtonChange(QObject* owner, std::function<void()> changed);
// The button's press, by a registered player.
void CampaignButtonClick();

}  // namespace korvel
