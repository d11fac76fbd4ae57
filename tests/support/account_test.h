#pragma once

#include "account/menu/profile_menu.h"
#include "support/game_test.h"

namespace korvel {

// The game against a stand-in that all its devices share, and the steps that account screens have
// in common.
class AccountTest : public GameTest {
 protected:
  AccountTest() { ShareStandIn().RecordRequests(); }

  static std::string Route(const std::string& name) { return "/users/app/v2/" + name; }
  static const UserInfoResponseModel& Account() { return CurrentProfile().NewOnline; }
  static int Coins() { return CurrentProfile().Wallet.Coin; }

  // A player past the first start, whom the start request does not register.
  void StartUnregistered() {
    StandIn().Answer(Route("app/init"), {.status = 500});
    GivenProfile();
    Start();
  }

  void StartRegistered() {
    GivenProfile();
    Start();
    ASSERT_TRUE(Account().IsRegister());
  }

  void FailOnce(const std::string& route, int status, const std::string& body = "") {
    StandIn().Answer(Route(route), {.status = status, .body = body}, 1);
  }

  void OpenProfileMenu() {
    ProfileMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
    WaitForMenu("ProfileMenu");
  }

  // Types into a field once it can be reached, taps the button, and waits for what that sends.
  void Submit(const QString& field, const QString& text, const QString& button) {
    WaitUntil([&] { return std::ranges::count(Now().fields, field) > 0; }, "the field " + field);
    WaitForMenu(Now().menu);
    Play("type " + field + ' ' + text);
    Tap(button);
    WaitForRequests();
  }
  void Answer(const QString& text) { Submit("Value", text, "OnOkClick"); }

  // The common dialog says `text`; the player answers with `button`.
  void ExpectDialog(const QString& text, const QString& button = "OnOkClick") {
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), text);
    Tap(button);
    WaitForRequests();
    Wait(1);
  }
  void ExpectDialog(Texts text, const QString& button = "OnOkClick") {
    ExpectDialog(Text(text), button);
  }

  QString MailedCode(const std::string& address) {
    return QString::fromStdString(StandIn().LastMailedCode(address));
  }
};

}  // namespace korvel
