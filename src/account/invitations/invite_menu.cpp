/*
 * Shows the player's invitation code and hands the invitation to other apps. The text is built by
 * InvitionManager::ShareText at each press; the share buttons send a picture with it, SMS and
 * e-mail the text alone.
 */
#include "account/invitations/invite_menu.h"

#include "account/invitations/invition_manager.h"
#include "core/intents/intent_manager.h"
#include "core/profile/profile.h"

namespace korvel {
namespace {

// Goes straight to IntentManager, not through InvitionManager::Share, so this share asks for no
// thanks on the return.
void ShareTo(SocialNetworkType network) {
  IntentManager::SharePicture(InvitionManager::Instance->SharePic, network,
                              InvitionManager::ShareText());
}

}  // namespace

void InviteMenu::OnEnable() { InvitionCode->SetText(CurrentProfile().NewOnline.invitation_code); }

void InviteMenu::ShareToTelegram() { ShareTo(SocialNetworkType::Telegram); }

void InviteMenu::ShareToOther() { ShareTo(SocialNetworkType::None); }

void InviteMenu::Sms() { IntentManager::Sms(InvitionManager::ShareText(), {}); }

void InviteMenu::Email() { IntentManager::Email(EmailSubject, InvitionManager::ShareText(), {}); }

}  // namespace korvel

#include "moc_invite_menu.cpp"
