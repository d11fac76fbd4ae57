/*
 * Carries an invitation from the button press to the caller's callback. ShareBtnClick registers
 * the player if need be, Share hands the invitation to another app, and OnPause notices the return
 * and asks for the thanks. The callback and stage name wait in members meanwhile, one of each at a
 * time.
 */
#include "account/invitations/invition_manager.h"

#include "account/api/profile_api.h"
#include "core/analytics/analytics_manager.h"
#include "core/dialog/message_menu.h"
#include "core/intents/intent_manager.h"
#include "core/profile/profile.h"
#include "core/settings/settings.h"

namespace korvel {

QString InvitionManager::ShareText() {
  const auto text = LanguageManager::GetText;
  const Settings& settings = Settings::Get();
  const QStringList stores = {text(Texts::Invite_Myket) + settings.MyketGamePageUrl,
                              text(Texts::Invite_Google) + settings.GooglePlayGamePageUrl,
                              text(Texts::Invite_iOS) + settings.iOSGamePageUrl};
  return text(Texts::Invite_Text1) + CurrentProfile().NewOnline.invitation_code + ' ' +
         text(Texts::Invite_Text2) + '\n' + stores.join("\n\n");
}

void InvitionManager::ShareBtnClick(const QString& stage_name, Action callback,
                                    bool force_register) {
  const bool registered = CurrentProfile().NewOnline.IsRegister();
  if (!registered && !force_register) {
    if (callback) callback();
    return;
  }
  invite_callback_ = std::move(callback);
  stage_name_ = stage_name;
  if (registered) return Share();
  // A failed registration skips the share but still runs the callback, so the caller can go on.
  ProfileAPI::PreRegisterRequest(
      "ShareBtn", {}, [this](bool ok, bool /*err*/) { ok ? Share() : OnInviteCancelOrFinish(); });
}

void InvitionManager::Share() {
  pause_for_share_ = true;
  IntentManager::SharePicture(SharePic, SocialNetworkType::None, ShareText());
}

void InvitionManager::OnPause(bool paused) {
  // The exchange clears the flag, so one share is thanked once and other returns to the game pass
  // unnoticed. A pause leaves the flag set.
  if (!paused && std::exchange(pause_for_share_, false)) OnReturnFromShare();
}

void InvitionManager::OnReturnFromShare() {
  // The event name is built now, because the callback runs before the event is sent and may start
  // a share with another stage name.
  ShowNotice(Texts::Invite_ForGift, [this, event = QString("invite:" + stage_name_)](bool) {
    // At once, so that the callback finds its own menu on top.
    MessageMenu::Get().CloseMenu({}, /*force_close=*/true);
    OnInviteCancelOrFinish();
    AnalyticsManager::DesignEvent(event);
  });
}

void InvitionManager::OnInviteCancelOrFinish() {
  // Emptied before the call, so that the callback runs once and may store a new one by sharing
  // again.
  if (const Action callback = std::exchange(invite_callback_, {})) callback();
}

}  // namespace korvel

#include "moc_invition_manager.cpp"
