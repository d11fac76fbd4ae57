/*
 * Shows the player's invitation code and sends the text from InvitionManager::ShareText out
 * through IntentManager, with a picture for the social networks and a subject for email.
 */
#include "shell/invitations/invite_menu.h"

#include "shell/intents/intent_manager.h"
#include "shell/invitations/invition_manager.h"
#include "shell/profile/profile.h"
#include "shell/startup/linker.h"

namespace korvel {
namespace {

void ShareTo(SocialNetworkType network) {
  IntentManager::SharePicture(Linker::Link->InviteMg->SharePic, network,
                              InvitionManager::ShareText());
}

}  // namespace

// Read anew at each enabling, so a code that reached the profile while the menu was closed shows
// at its next opening.
void InviteMenu::OnEnable() { InvitionCode->SetText(CurrentProfile().NewOnline.invitation_code); }

void InviteMenu::ShareToTelegram() { ShareTo(SocialNetworkType::Telegram); }

void InviteMenu::ShareToOther() { ShareTo(SocialNetworkType::None); }

void InviteMenu::Sms() { IntentManager::Sms(InvitionManager::ShareText(), {}); }

void InviteMenu::Email() { IntentManager::Email(EmailSubject, InvitionManager::ShareText(), {}); }

}  // namespace korvel

#include "moc_invite_menu.cpp"
