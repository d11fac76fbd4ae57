#include "account/backup/backup_handler.h"
#include "account/entrance/input_menu.h"
#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "support/account_test.h"

namespace korvel {
namespace {

constexpr char kEntrance[] = "EnteranceAccountCheckMenu";
constexpr char kAddress[] = "sara@example.com";

class EntranceScenario : public AccountTest {
 protected:
  // Leaves the server with a backup of a game in its third season, and 500 coins.
  void GivenAccountWithEmail() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 2;
      profile.Wallet.Coin = 400;
    });
    Start();
    OpenProfileMenu();
    Submit("EmailInput", kAddress, "SendEmailBtn");
    Answer(MailedCode(kAddress));
    BackupHandler::SendBackup(/*send_force=*/true);
    WaitForRequests();
  }

  void StartLoginOnANewDevice() {
    UseDevice("tablet");
    Start();
    Tap("UserLoginBtnClick");
    WaitForMenu("InputMenu");
  }

  void ExpectTheGameIsBack() {
    WaitForMenu("MainMenu");
    EXPECT_EQ(Account().email_address, kAddress);
    EXPECT_EQ(CurrentProfile().Game.SeasonId, 2);
    EXPECT_EQ(Now().coins, 500);
  }

  static QString Typed() { return InputMenu::Instance->Value->Text(); }
};

TEST_F(EntranceScenario, TheFirstStartLastsUntilANewPlayerHasPassedBothPages) {
  Start();
  Play("back; wait 1");
  EXPECT_EQ(Now().menu, kEntrance);
  Shot("entrance");
  Tap("NewAccount");
  Shot("entrance_inviter_code");
  // An empty code is refused, and the page says why.
  Tap("OnInviteClick");
  WaitForMenu("MessageMenu");
  Shot("entrance_inviter_code_empty");
  ExpectDialog(Texts::Prof_EnterInviteCode);
  Play("back");
  EXPECT_EQ(Now().menu, kEntrance);
  EXPECT_THAT(StandIn().Requests(), testing::IsEmpty());

  Start();
  Play("tap NewAccount; tap OnRejectClick");
  WaitForMenu("MainMenu");
  Start();
  LeaveDailyWheel();
}

TEST_F(EntranceScenario, AnInvitersCodePaysBothPlayers) {
  StartRegistered();
  const QString code = Account().invitation_code;

  UseDevice("friend");
  Start();
  Tap("NewAccount");
  Submit("InvitionCode", "nobody", "OnInviteClick");
  ExpectDialog(Texts::Prof_CodeInvalid, "OnCancelClick");
  // The retry's reply comes while its dialog is still closing over the page.
  FailOnce("accounts/pre_register", 500);
  Submit("InvitionCode", code.toUpper(), "OnInviteClick");
  ExpectDialog(Texts::AnErrorOccurred);
  Shot("entrance_inviter_gift");
  ExpectDialog(Text(Texts::Prof_Success) + '\n' + Text(Texts::Prof_GiftCoinAdded) + " 100");
  WaitForMenu("MainMenu");
  EXPECT_EQ(Now().coins, 380);
  Start();
  EXPECT_EQ(Now().coins, 380);

  UseDevice("phone");
  for (int start = 0; start < 2; ++start) {
    Start();
    Wait(2);
    EXPECT_EQ(Coins(), 280 + 150) << "at start " << start;
  }
}

TEST_F(EntranceScenario, AnEmailBringsTheGameToAnotherDevice) {
  GivenAccountWithEmail();
  StartLoginOnANewDevice();
  Shot("login_email");
  Tap("OnOkClick");  // Nothing typed yet.
  ExpectDialog(Texts::Prof_EnterTrueEmail);
  Answer("sara@example");
  ExpectDialog(Texts::Prof_EnterTrueEmail);
  Answer("nobody@example.com");
  ExpectDialog(Texts::EAC_InvalidEmail);
  Answer(kAddress);

  Answer("1");
  ExpectDialog(Texts::EAC_InvalidCode);
  EXPECT_EQ(Typed(), "1");
  Shot("login_code");
  StandIn().ExpireMailedCodes();
  Answer(MailedCode(kAddress));
  ExpectDialog(Texts::EAC_CodeExpired);
  EXPECT_EQ(Typed(), kAddress);
  Play("back; wait 1");
  EXPECT_EQ(Now().menu, kEntrance) << "the popup stood on the stack twice";

  Tap("UserLoginBtnClick");
  Answer(kAddress);
  Answer(MailedCode(kAddress));
  ExpectTheGameIsBack();
}

TEST_F(EntranceScenario, EachStepOfALoginCanBeTriedAgain) {
  GivenAccountWithEmail();
  UseDevice("tablet");
  Start();
  FailOnce("accounts/backups", 500);
  Tap("UserLoginBtnClick");
  ExpectDialog(Texts::AnErrorOccurred);

  FailOnce("auth/otp", 409);
  Answer(kAddress);
  ExpectDialog(Text(Texts::AnErrorOccurred) + '\n' + Fa::faConvert("کد خطا 409"));
  FailOnce("auth/otp", 500);
  Answer(kAddress);
  ExpectDialog(Texts::AnErrorOccurred, "OnCancelClick");
  EXPECT_EQ(Now().menu, kEntrance);

  Tap("UserLoginBtnClick");
  FailOnce("auth/otp", 500);
  Answer(kAddress);
  ExpectDialog(Texts::AnErrorOccurred);
  FailOnce("auth/otp/verify", 500);
  Answer(MailedCode(kAddress));
  ExpectDialog(Texts::AnErrorOccurred);
  ExpectTheGameIsBack();
}

TEST_F(EntranceScenario, AKnownDeviceChoosesBetweenItsAccountAndAnother) {
  GivenAccountWithEmail();
  StorageManager::Delete(StorageManager::ProfileVersion);  // As after installing the game again.
  Start();
  Tap("UserLoginBtnClick");
  WaitForMenu("MultipleAccountLoginMenu");
  Shot("login_choice");
  Tap("OnLoginByEmailClick");
  WaitForMenu("InputMenu");
  Tap("OnCancelClick");
  Tap("OnLoginWidoutEmailClick");
  ExpectTheGameIsBack();
}

TEST_F(EntranceScenario, ALoginGoesOnAfterAMessageToSupport) {
  StartLoginOnANewDevice();
  Submit("Value", kAddress, "SupportBtnClick");
  Tap("SmsClick");
  Answer("کمک");
  EXPECT_THAT(Desktop::OpenedLinks(), testing::SizeIs(1));
  Wait(1);
  Tap("OnCancelClick");

  WaitForMenu("InputMenu");
  EXPECT_EQ(Typed(), kAddress);
  Tap("OnOkClick");
  ExpectDialog(Texts::EAC_InvalidEmail);
}

TEST_F(EntranceScenario, TheOtherStoresBuildBarsBothWaysIn) {
  before_scene = [](auto&&...) { Desktop::Apps().installed += "com.Quelltarrow.KorvelGP"; };
  for (const char* button : {"NewAccount", "UserLoginBtnClick"}) {
    Start();
    Tap(button);
    Play("wait 1; back; wait 1");
    EXPECT_FALSE(Runtime::Get().HasQuit());
    EXPECT_EQ(DialogText(), Text(Texts::GM_GameDataExist));
    Shot("entrance_other_build");
    Tap("OnOkClick");
    EXPECT_TRUE(Runtime::Get().HasQuit());
  }
}

}  // namespace
}  // namespace korvel
