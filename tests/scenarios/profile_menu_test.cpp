#include "account/account.h"
#include "core/chrome/ui_btn_handler.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "hub/start/network_manager.h"
#include "support/account_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ProfileMenuScenario : public AccountTest {
 protected:
  void SubmitGift(const QString& code) { Submit("GiftTokenInput", code, "SubmitGiftToken"); }
  static QString Received(int coins) { return Format(Text(Texts::Prof_GiftCoinReceived), coins); }
};

TEST_F(ProfileMenuScenario, AnAddressRegistersThePlayerAndPaysOnceVerified) {
  StartUnregistered();
  OpenProfileMenu();
  Shot("profile_unregistered");
  Tap("SendEmailBtn");  // Nothing typed yet.
  ExpectDialog(Texts::Prof_EnterTrueEmail);
  Submit("EmailInput", "sara", "SendEmailBtn");
  ExpectDialog(Texts::Prof_EnterTrueEmail);
  // The address is typed in mixed case, but the code is mailed to, and the account keeps, the
  // lower-case form.
  Submit("EmailInput", "Sara@Example.com", "SendEmailBtn");
  Answer("1");
  ExpectDialog(Texts::Prof_InvalidCodeRetry);
  EXPECT_EQ(Account().email_address, "");

  // The right code meets one server error. OK on that dialog verifies the same code again, which
  // is why the success dialog follows without a second Answer.
  FailOnce("auth/emailVerify/otpVerify", 500);
  Answer(MailedCode("sara@example.com"));
  ExpectDialog(Texts::AnErrorOccurred);
  ExpectDialog(Format(Text(Texts::Prof_EmailSuccess), 100));
  EXPECT_THAT(Now().buttons, testing::UnorderedElementsAre("SubmitGiftToken", "ExitBtn"));
  EXPECT_EQ(ProfileMenu::Instance->InvitionCodeLabel->Text(), Account().invitation_code);
  Shot("profile_registered");
  // A restart shows that both results were saved: the address, and 280 starting coins + 100 for
  // registering = 380.
  Start();
  EXPECT_EQ(Account().email_address, "sara@example.com");
  EXPECT_EQ(Now().coins, 380);

  // A second, unregistered device tries the address that now belongs to the first one; it is
  // refused and the field is emptied.
  UseDevice("tablet");
  StartUnregistered();
  OpenProfileMenu();
  Submit("EmailInput", "sara@example.com", "SendEmailBtn");
  ExpectDialog(Texts::Prof_DuplicateEmail);
  EXPECT_EQ(ProfileMenu::Instance->EmailInput->Text(), "");
}

TEST_F(ProfileMenuScenario, TheIdentityPromptAsksOnlyForTheAddress) {
  StartRegistered();
  ShowSubmitIdentityPrompt();
  Tap("OnOkClick");
  WaitForMenu("ProfileMenu");
  EXPECT_THAT(Now().fields, ElementsAre("EmailInput"));
  Shot("profile_email_only");
  Tap("ExitBtn");
  // Opening the menu the usual way brings the gift field back, so the prompt's narrowed form must
  // not outlast its visit.
  WaitForMenu("MainMenu");
  OpenProfileMenu();
  EXPECT_THAT(Now().fields, ElementsAre("EmailInput", "GiftTokenInput"));
}

TEST_F(ProfileMenuScenario, AskingForACodeWaitsForARunningStartRequest) {
  StartUnregistered();
  OpenProfileMenu();
  StandIn().ClearFaults();
  // The late reply keeps the start request running while the invite code is asked for.
  StandIn().AnswerLate(Route("app/init"), std::chrono::minutes(1));
  NetworkManager::Instance->StartRequest(/*show_loading=*/false);
  Tap("GetInviteCodeBtnClick");
  EXPECT_FALSE(CanTap("ExitBtn"));
  WaitUntil([&] { return StandIn().Requests(Route("app/init")).size() > 1; });
  // The comma operator lifts the delay on every poll and hands only the CanTap result to
  // WaitUntil.
  WaitUntil([&] { return StandIn().ClearFaults(), CanTap("ExitBtn"); });
  EXPECT_TRUE(Account().IsRegister());
  // The account came from the start request that was already under way, not from a separate
  // registration.
  EXPECT_THAT(StandIn().Requests(Route("accounts/pre_register")), SizeIs(0));
}

TEST_F(ProfileMenuScenario, AGiftCodeUsedTwicePaysOnce) {
  StartUnregistered();
  OpenProfileMenu();
  SubmitGift("korvel");
  Wait(1);
  Shot("gift_code_received");
  ExpectDialog(Received(200));
  SubmitGift("korvel");
  ExpectDialog(Texts::Prof_CodeUsed);
  EXPECT_EQ(Coins(), 480);
}

TEST_F(ProfileMenuScenario, ACodeIsNotPaidAgainWhileItsRedemptionIsOutstanding) {
  StartRegistered();
  StandIn().AddGiftCode("spring", 30, "عید>مبارک");
  // The check of the code still succeeds, but the redemption fails, so the 200 coins are paid
  // while the server has yet to record the code as used.
  StandIn().Answer(Route("accounts/gifts/korvel"), {.status = 500});
  // Four submissions over two sessions all leave 280 + 200 = 480, so the outstanding redemption
  // has to survive the restart.
  for (int run = 0; run < 2; ++run) {
    OpenProfileMenu();
    for (int check = 0; check < 2; ++check) {
      SubmitGift("korvel");
      ExpectDialog(Texts::AnErrorOccurred, "OnCancelClick");
      EXPECT_EQ(Coins(), 480);
    }
    Start();
  }

  OpenProfileMenu();
  SubmitGift("spring");
  // The ">" in the server's message is shown as a line break.
  ExpectDialog(Fa::faConvert("عید\nمبارک"));
  SubmitGift("korvel");
  // The field changes while the error dialog for "korvel" is open. The retry must use the code
  // that was submitted: 200 coins are reported, not the 30 of "spring".
  ProfileMenu::Instance->GiftTokenInput->SetText("spring");
  StandIn().ClearFaults();
  ExpectDialog(Texts::AnErrorOccurred);
  ExpectDialog(Received(200));
  SubmitGift("korvel");
  ExpectDialog(Texts::Prof_CodeUsed);
  EXPECT_EQ(Coins(), 510);
}

TEST_F(ProfileMenuScenario, ARefusedGiftCodeSaysWhy) {
  const struct {
    int status;
    const char* body;
    Texts dialog;
  } refusals[] = {{403, R"({"error_message_code":3})", Texts::Prof_CodeInvalid2},
                  {403, R"({"error_message_code":9})", Texts::Prof_WaitAndTryAgain},
                  {404, "", Texts::Prof_CodeInvalid3},
                  {403, "", Texts::AnErrorOccurred}};
  StartRegistered();
  OpenProfileMenu();
  for (const auto& refusal : refusals) {
    FailOnce("accounts/gifts/check/", refusal.status, refusal.body);
    SubmitGift("korvel");
    // Coins are compared before the dialog is left, because OK on the last refusal submits again
    // and pays.
    EXPECT_EQ(Coins(), 280);
    ExpectDialog(refusal.dialog);
  }
  ExpectDialog(Received(200));  // The last one's OK has checked the code again.
}

}  // namespace
}  // namespace korvel
