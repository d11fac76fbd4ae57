/*
 * Opens support's pages, or lets the player write to support by SMS or e-mail. For a message,
 * PrepareSupportBtn turns the shared InputMenu into a message form, with a callback that remembers
 * the chosen way. On OK, SendTypedMessage reads the text from that popup, puts the player's id in
 * front and passes it to IntentManager.
 */
#include "account/support/support_menu.h"

#include "account/entrance/input_menu.h"
#include "core/dialog/dialog.h"
#include "core/intents/intent_manager.h"
#include "core/profile/profile.h"
#include "core/settings/settings.h"
#include "core/text/fa.h"
#include "platform/platform.h"

namespace korvel {
namespace {

// Tells support who is writing.
QString SupportMessageBody() {
  // A registered player is known by the invitation code, anyone else by the identifier of the
  // device.
  const UserInfoResponseModel& account = CurrentProfile().NewOnline;
  return "شناسه کاربر:" + (account.IsRegister() ? account.invitation_code
                                                : Platform::Get().device->UniqueIdentifier());
}

void SendTypedMessage(bool sms) {
  InputMenu& input = *InputMenu::Instance;
  // The popup stays open after this notice, so the player can still type a message.
  if (input.Value->Text().isEmpty()) {
    ShowDialog({.message = Fa::faConvert(
                    "شما پیامی را وارد نکرده اید.\nلطفا سوال یا مشکل خود را\nبنویسید.")});
    return;
  }
  const QString message = SupportMessageBody() + "،" + input.Value->Text();
  if (sms) {
    IntentManager::Sms(message, Settings::Get().SupportPhoneNumber);
  } else {
    IntentManager::Email({}, message, Settings::Get().SupportEmailAddress);
  }
  // Ask keeps the popup open on OK, so it is closed here, once the message has been handed over.
  input.CloseMenu({}, /*force_close=*/true);
}

}  // namespace

void SupportMenu::PrepareSupportBtn(bool sms) {
  if (Tweening()) return;  // A close may be about to hand the input popup back to its question.
  InputMenu& input = InputMenu::Ask([sms](bool ok) {
    if (ok) SendTypedMessage(sms);
  });
  input.PrepareSupportInput(
      Fa::faConvert("لطفا سوال یا مشکل خود را در کادر زیر\nبه اختصار بنویسید:"),
      Fa::faConvert("متن پیام..."), Fa::faConvert(sms ? "ارسال پیامک" : "ارسال ایمیل"));
}

void SupportMenu::BaClick() { IntentManager::OpenUrl(Settings::Get().SupportBaleUrl); }

void SupportMenu::EiClick() { IntentManager::OpenUrl(Settings::Get().SupportEitaaUrl); }

void SupportMenu::RuClick() { IntentManager::OpenUrl(Settings::Get().SupportRubikaUrl); }

}  // namespace korvel

#include "moc_support_menu.cpp"
