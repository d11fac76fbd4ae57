#include "account/account.h"

#include "account/api/profile_api.h"
#include "account/backup/backup_handler.h"
#include "account/entrance/enterance_account_check_menu.h"
#include "account/invitations/invite_message_menu.h"
#include "account/invitations/invition_manager.h"
#include "account/menu/profile_menu.h"
#include "core/dialog/message_menu.h"
#include "core/text/fa.h"

namespace korvel {
namespace {

constexpr int kIdentityPromptFontSize = 35;

}  // namespace

void ShowSubmitIdentityPrompt() {
  const auto ask_for_email_on_ok = [](bool ok) {
    if (!ok) return;
    MessageMenu::Get().CloseMenu({}, /*force_close=*/true);
    ProfileMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
    ProfileMenu::Instance->ShowOnlyEmail();
  };
  ShowDialog({
      .message = Fa::FaConvertWithLine(
          "جهت حفظ و بازیابی اطلاعات خود در>بازی لطفا ایمیل خود را ثبت نمایید."),
      .type = DialogBoxTypeEnum::Confirm,
      .callback = ask_for_email_on_ok,
      .confirm_btn_label = "ثبت ایمیل-بعدا",
      .font_size = kIdentityPromptFontSize,
  });
}

void ShowFirstStartQuestions() { EnteranceAccountCheckMenu::Show(); }

void CheckPendingCoinTokens() { ProfileAPI::CheckPendingCoinTokens(); }

void ShareInvitation(const QString& source, std::function<void()> done) {
  InvitionManager::Instance->ShareBtnClick(source, std::move(done));
}

void ShowCrosswordInvitation(int crossword_level_id, std::function<void()> done) {
  const auto share_on_ok = [done](bool ok) {
    if (ok) {
      InvitionManager::Instance->ShareBtnClick("crossyInLvl", done, /*force_register=*/true);
    } else if (done) {
      done();
    }
  };
  InviteMessageMenu::InitAndShowMenu(share_on_ok, {}, /*close_on_ok=*/true);
  InviteMessageMenu::Instance->Prepare(crossword_level_id);
}

void SendBackup(bool force) { BackupHandler::SendBackup(force); }

void SkipBackupOfNextPause() { BackupHandler::IgnoreSendBackup() = true; }

void LogOut(const QString& stage) { BackupHandler::LogOut(stage); }

void RegisterDevice(const QString& source, RegisterDone done) {
  ProfileAPI::PreRegisterRequest(source, {}, std::move(done));
}

void TakeRegistration(const UserInfoResponseModel& account, const QString& source,
                      RegisterDone done) {
  ProfileAPI::CheckPreRegisterResponse(account, source, std::move(done));
}

int CoinsForRegisteringByInviter() { return ProfileAPI::RegisterByInviter(); }

QString RegistrationProof() { return ProfileAPI::RegistrationProof(); }

QString SharedPicture() { return InvitionManager::Instance->SharePic; }

}  // namespace korvel
