#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "engine/widgets/sprite.h"

namespace korvel {

// What the rest of the game may ask of the campaign.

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
