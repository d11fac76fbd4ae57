/*
 * Shares an invitation, once by calling the manager directly and once by tapping through the
 * invite menu, then checks what reached the desktop as share sheets or opened links. The direct
 * tests also follow the caller's callback, which has to run whether the share went out, was
 * skipped or failed. A last test checks the title that the mascot's message shows at three levels.
 */
#include <QUrlQuery>

#include "account/invitations/invite_menu.h"
#include "account/invitations/invite_message_menu.h"
#include "account/invitations/invition_manager.h"
#include "core/text/fa.h"
#include "support/account_test.h"

namespace korvel {
namespace {

using testing::SizeIs;

class InvitationScenario : public AccountTest {
 protected:
  // The callback records the menu on top when it runs, so the list tells both how often the caller
  // was called back and what was on the screen then.
  void Share(bool force_register = true) {
    const auto note_menu = [this] { called_back_on += Now().menu; };
    InvitionManager::Instance->ShareBtnClick("endOfSeason", note_menu, force_register);
    WaitForRequests();
  }

  QStringList called_back_on;
};

TEST_F(InvitationScenario, AShareRegistersFirstAndCallsBackAfterTheThanks) {
  StartUnregistered();
  Share();
  ASSERT_THAT(Desktop::Shares(), SizeIs(1));
  EXPECT_EQ(Desktop::Shares()[0].text, Text(Texts::Invite_Text1) + Account().invitation_code + ' ' +
                                           Text(Texts::Invite_Text2) +
                                           "\nمایکت:https://example.com/myket/korvel" +
                                           "\n\nگوگل پلی:https://example.com/play/korvel" +
                                           "\n\nآیفون:https://example.com/ios/korvel");
  Wait(1);
  EXPECT_EQ(Now().menu, "MainMenu");
  Tap("CloseShareSheet");
  WaitForMenu("MessageMenu");
  Shot("invite_thanks");
  // The caller is still waiting while the thanks are up; its one entry below is MainMenu, so it
  // ran after they had gone.
  EXPECT_THAT(called_back_on, SizeIs(0));

  ExpectDialog(Texts::Invite_ForGift);
  EXPECT_THAT(analytics->design_events, testing::Contains("invite:endOfSeason"));
  Play("pause; resume; wait 1");
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_THAT(called_back_on, testing::ElementsAre("MainMenu"));
}

TEST_F(InvitationScenario, WithoutAnAccountTheCallerGoesOnAndNothingIsShared) {
  StartUnregistered();
  Share(/*force_register=*/false);
  EXPECT_THAT(called_back_on, SizeIs(1));
  // The list is not cleared between the two shares: the unforced one calls back once, and the
  // forced one, whose registration fails, brings the count to 2.
  FailOnce("accounts/pre_register", 500);
  Share();
  ExpectDialog(Texts::AnErrorOccurred, "OnCancelClick");
  EXPECT_THAT(called_back_on, SizeIs(2));
  EXPECT_THAT(Desktop::Shares(), SizeIs(0));
}

TEST_F(InvitationScenario, TheInviteMenuSendsTheCodeFourWaysWithoutThanks) {
  StartRegistered();
  InviteMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
  WaitForMenu("InviteMenu");
  EXPECT_EQ(InviteMenu::Instance->InvitionCode->Text(), Account().invitation_code);
  Shot("invite_menu");
  // Each share sheet is closed before the next button is tapped. The two sheets count as shares,
  // while Sms and Email open links instead, hence two of each below.
  for (const char* button :
       {"ShareToTelegram", "CloseShareSheet", "ShareToOther", "CloseShareSheet", "Sms", "Email"}) {
    Tap(button);
    Wait(1);
  }
  EXPECT_THAT(Desktop::Shares(), SizeIs(2));
  ASSERT_THAT(Desktop::Apps().opened, SizeIs(2));
  for (const auto& opened : Desktop::Apps().opened) {
    EXPECT_EQ(QUrlQuery(opened.link).queryItemValue("body", QUrl::FullyDecoded),
              InvitionManager::ShareText());
  }
  Tap("ExitMenu");
  WaitForMenu("MainMenu");
}

TEST_F(InvitationScenario, TheMascotsTitleFollowsTheLevel) {
  StartRegistered();
  InviteMessageMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
  // The level goes straight to Prepare, so one profile serves all three cases. The title is only
  // part of the message, and is converted as the label's text is before the search.
  for (const auto& [level, title] : {std::pair(9, Texts::Ruvik_Vidazive),
                                     {64, Texts::Ruvik_Santoor},
                                     {144, Texts::Ruvik_Neyhanban}}) {
    InviteMessageMenu::Instance->Prepare(level);
    EXPECT_TRUE(InviteMessageMenu::Instance->Message->Text().contains(Fa::faConvert(Text(title))));
  }
  WaitForMenu("InviteMessageMenu");
  Shot("invite_message");
}

}  // namespace
}  // namespace korvel
