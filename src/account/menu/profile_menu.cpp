/*
 * Drives the account popup, where both an e-mail address and a gift code need a registered player.
 * Either one starts the registration if it is missing and resumes when that succeeds. Verifying an
 * address then takes several steps: SendEmailBtn keeps it in email_temp_, RequestCode has a code
 * sent, the shared InputMenu takes the code, and OnEmailVerified saves the address and pays the
 * coins. PrepareUI brings the widgets in line with the account.
 */
#include "account/menu/profile_menu.h"

#include "account/entrance/input_menu.h"
#include "account/menu/gift_codes.h"
#include "core/chrome/loading_panel.h"
#include "core/dialog/dialog.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/requests/retry_dialog.h"
#include "core/text/format.h"

namespace korvel {
namespace {

UserInfoResponseModel& Account() { return CurrentProfile().NewOnline; }

}  // namespace

void ProfileMenu::OnEnable() {
  OtherParts->setVisible(true);
  // An address left waiting on an earlier visit must not be sent by a registration on this one.
  is_submit_email_ = false;
  EmailInput->SetText({});
  PrepareUI();
}

void ProfileMenu::PrepareUI() {
  const UserInfoResponseModel& account = Account();
  UnSubEmail->setVisible(account.email_address.isEmpty());
  SubEmail->setVisible(!account.email_address.isEmpty());
  Email->SetText(account.email_address);
  InvitionBtn->setVisible(!account.IsRegister());
  InvitionCodeLabel->parentItem()->setVisible(account.IsRegister());
  InvitionCodeLabel->SetText(account.invitation_code);
}

void ProfileMenu::GetInviteCodeBtnClick() {
  if (Account().IsRegister()) return PrepareUI();
  const auto on_start_reply = [this](const HubServices::StartOutcome& outcome) {
    OnStartReply(outcome);
  };
  // When the hub takes the request, OnStartReply carries on from its answer; otherwise the
  // registration is requested directly.
  if (AskHub(Hub().join_start_request, /*show_loading=*/true, this, on_start_reply)) return;
  ProfileAPI::PreRegisterRequest("GetInvCodeBtn", {},
                                 Weak(this, &ProfileMenu::OnPreRegisterResponse));
}

void ProfileMenu::OnStartReply(const HubServices::StartOutcome& reply) {
  LoadingPanel::Instance->Hide();
  if (!reply.ok || Account().IsRegister()) return;
  // Goes round again only if the start made a new account or Online is registered; otherwise the
  // click ends here.
  if (reply.new_account || CurrentProfile().Online.IsRegister()) GetInviteCodeBtnClick();
}

void ProfileMenu::OnPreRegisterResponse(bool status, bool /*err*/) {
  if (!status) return;
  PrepareUI();
  // The flag is cleared before the call, so a later registration does not send the address again.
  if (std::exchange(is_submit_email_, false)) SendEmailBtn();
}

void ProfileMenu::SendEmailBtn() {
  const QString address = EmailInput->Text().trimmed();
  if (!Account().email_address.isEmpty()) return PrepareUI();
  if (!InputMenu::IsEmail(address)) return ShowNotice(Texts::Prof_EnterTrueEmail);
  if (!Account().IsRegister()) {
    // Only the wish to send is remembered. The address stays in the field, to be read and checked
    // again after the registration.
    is_submit_email_ = true;
    GetInviteCodeBtnClick();
    return;
  }
  // The code request, its retry, the code check and the final save all use this copy, whatever
  // happens to the field meanwhile.
  email_temp_ = address;
  RequestCode();
}

void ProfileMenu::RequestCode() {
  ProfileAPI::EmailVerifyRequest(email_temp_, Weak(this, &ProfileMenu::EmailVerifyCallback));
}

void ProfileMenu::EmailVerifyCallback(const ServerReply<QString>& reply) {
  if (reply.Ok()) {
    // No notice is given to OnText, so OK on an empty code does nothing.
    InputMenu::Ask(InputMenu::OnText(Weak(this, &ProfileMenu::VerifyCode)))
        .Prepare(LanguageManager::GetText(Texts::Prof_CodeSend),
                 LanguageManager::GetText(Texts::EAC_RegisterCode),
                 InputMenu::ContentType::IntegerNumber);
  } else if (reply.status.ResponseCode == kHttpBadRequest) {
    ShowNotice(Texts::Prof_EnterTrueEmail);
  } else if (reply.status.ResponseCode == kHttpForbidden) {
    ShowNotice(Texts::Prof_DuplicateEmail, [this](bool) { EmailInput->SetText({}); });
  } else {
    ShowRetryDialog(reply.status, [this] { RequestCode(); });
  }
}

void ProfileMenu::VerifyCode(const QString& code) {
  ProfileAPI::CodeVerifyEmailRequest(email_temp_, code,
                                     Weak(this, &ProfileMenu::CodeVerifyCallback));
}

void ProfileMenu::CodeVerifyCallback(const ServerReply<EmailVerifyResponseModel>& reply) {
  if (reply.Ok()) return OnEmailVerified(reply.result->coin);
  // The input popup is still open after a wrong code, so the player can correct it and press OK
  // again.
  if (reply.status.ResponseCode == kHttpForbidden) return ShowNotice(Texts::Prof_InvalidCodeRetry);
  ShowRetryDialog(
      reply.status, [this] { VerifyCode(InputMenu::Instance->Value->Text()); },
      [] { InputMenu::Instance->CloseMenu(); });
}

void ProfileMenu::OnEmailVerified(int coins) {
  {
    // The address and the coins are stored together: with the address alone saved, SendEmailBtn
    // would turn back at once and the coins could not be earned again. The block ends the
    // transaction before the dialog opens.
    const StorageManager::Transaction together;
    Account().email_address = email_temp_.toLower();
    ProfileHelper::SaveNewOnline();
    SoomlaAccess::SetCoin(coins, /*update_label=*/true, /*add=*/true);
  }
  InputMenu::Instance->CloseMenu({}, /*force_close=*/true);
  ShowDialog({.message = Format(LanguageManager::GetText(Texts::Prof_EmailSuccess), coins)});
  PrepareUI();
}

void ProfileMenu::SubmitGiftToken() {
  if (!Account().IsRegister()) {
    // The callback comes back to SubmitGiftToken, which reads the code from the field only then.
    ProfileAPI::PreRegisterRequest("SubmitGift", {},
                                   Weak(this, &ProfileMenu::OnPreRegisterResponseForGiftToken));
    return;
  }
  const QString code = GiftTokenInput->Text().trimmed();
  if (!code.isEmpty()) ClaimGiftCode(code);
}

void ProfileMenu::OnPreRegisterResponseForGiftToken(bool status, bool /*err*/) {
  if (!status) return;
  PrepareUI();
  SubmitGiftToken();
}

}  // namespace korvel

#include "moc_profile_menu.cpp"
