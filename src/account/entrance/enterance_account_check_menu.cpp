#include "account/entrance/enterance_account_check_menu.h"

#include "account/api/profile_api.h"
#include "account/backup/backup_handler.h"
#include "account/entrance/input_menu.h"
#include "account/entrance/multiple_account_login_menu.h"
#include "account/invitations/invition_menu.h"
#include "core/dialog/dialog.h"
#include "core/intents/intent_manager.h"
#include "core/menus/menu_manager.h"
#include "core/requests/retry_dialog.h"
#include "core/text/fa.h"
#include "engine/core/runtime.h"
#include "platform/platform_error.h"

namespace korvel {
namespace {

constexpr char kOtherBuildPackage[] = "com.Quelltarrow.KorvelGP";
constexpr int kOtherBuildFontSize = 31;

bool OtherBuildIsInstalled() {
  try {
    return IntentManager::CheckPackageAppIsPresent({kOtherBuildPackage});
  } catch (const PlatformError&) {
    return false;  // A phone that cannot tell must not lock its owner out.
  }
}

// Goes on unless the other store's build is on this device: the player's game is in that one.
void CheckBuild(const Action& callback) {
  if (!OtherBuildIsInstalled()) return callback();
  MenuManager::Instance->DisableBackKey();
  ShowDialog({
      .message = LanguageManager::GetText(Texts::GM_GameDataExist),
      .callback = [](bool) { Runtime::Get().Quit(); },
      .title = LanguageManager::GetText(Texts::Attention),
      .font_size = kOtherBuildFontSize,
  });
}

void CloseInput() { InputMenu::Instance->CloseMenu(); }

}  // namespace

void EnteranceAccountCheckMenu::NewAccount() {
  CheckBuild([] {
    Hide();
    InvitionMenu::Show();
  });
}

void EnteranceAccountCheckMenu::UserLoginBtnClick() {
  CheckBuild([this] { LookUpAccount(); });
}

void EnteranceAccountCheckMenu::LookUpAccount() {
  ProfileAPI::RestoreAccountCheckRequest(
      Weak(this, &EnteranceAccountCheckMenu::RestoreAccountCheckCallBack));
}

void EnteranceAccountCheckMenu::RestoreAccountCheckCallBack(const AccountReply& reply) {
  if (!reply.Ok()) return ShowRetryDialog(reply.status, [this] { LookUpAccount(); });
  if (!reply.result->IsRegister()) return StartEmailLoginProcess();
  CacheResponse = *reply.result;
  MultipleAccountLoginMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/false);
}

void EnteranceAccountCheckMenu::StartEmailLoginProcess(const QString& email_address) {
  InputMenu& input = InputMenu::Ask(InputMenu::OnText(
      [this](const QString& text) {
        InputMenu::IsEmail(text) ? RequestCode(text) : ShowNotice(Texts::Prof_EnterTrueEmail);
      },
      Texts::Prof_EnterTrueEmail));
  input.Prepare(LanguageManager::GetText(Texts::EAC_EnterEmail),
                LanguageManager::GetText(Texts::EAC_EmailAddress),
                InputMenu::ContentType::EmailAddress, /*show_support=*/true);
  input.Value->SetText(email_address);
}

void EnteranceAccountCheckMenu::RequestCode(const QString& email_address) {
  CacheLoginEmailAddress = email_address;
  ProfileAPI::LoginSendCodeToEmailRequest(
      email_address, Weak(this, &EnteranceAccountCheckMenu::LoginSendVerifyCodeCallback));
}

void EnteranceAccountCheckMenu::LoginSendVerifyCodeCallback(const ServerReply<QString>& reply) {
  if (reply.Ok()) {
    InputMenu::Ask(InputMenu::OnText([this](const QString& code) { LogIn(code); }))
        .Prepare(LanguageManager::GetText(Texts::EAC_EnterCode),
                 LanguageManager::GetText(Texts::EAC_RegisterCode),
                 InputMenu::ContentType::IntegerNumber);
    return;
  }
  switch (reply.status.ResponseCode) {
    case kHttpBadRequest:
      return ShowNotice(Texts::Prof_EnterTrueEmail);
    case kHttpNotFound:
      return ShowNotice(Texts::EAC_InvalidEmail);
    case kHttpConflict:
      return ShowDialog({.message = LanguageManager::GetText(Texts::AnErrorOccurred) + '\n' +
                                    Fa::faConvert("کد خطا 409")});
    default:
      ShowRetryDialog(
          reply.status, [this] { RequestCode(CacheLoginEmailAddress); }, CloseInput);
  }
}

void EnteranceAccountCheckMenu::LogIn(const QString& code) {
  ProfileAPI::LoginUserRequest(CacheLoginEmailAddress, code,
                               Weak(this, &EnteranceAccountCheckMenu::LogindUserCallBack));
}

void EnteranceAccountCheckMenu::LogindUserCallBack(const AccountReply& reply) {
  if (reply.Ok()) {
    CloseInput();
    BackupHandler::RestoreAccount(*reply.result);
    return;
  }
  switch (reply.status.ResponseCode) {
    case kHttpForbidden:
      return ShowNotice(Texts::EAC_InvalidCode);
    case kHttpNotFound:
      return ShowDialog({
          .message = LanguageManager::GetText(Texts::EAC_CodeExpired),
          .on_close = [this] { StartEmailLoginProcess(CacheLoginEmailAddress); },
      });
    default:
      ShowRetryDialog(
          reply.status, [this] { LogIn(InputMenu::Instance->Value->Text()); }, CloseInput);
  }
}

}  // namespace korvel

#include "moc_enterance_account_check_menu.cpp"
