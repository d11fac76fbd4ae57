/*
 * Checks the main menu from the outside, through key presses, taps and the driver's report of the
 * screen. It covers leaving the game by way of the exit dialog, the order and form in which a
 * dialog's texts are reported, and the side modes' buttons just before and just after they unlock.
 */
#include "core/dialog/dialog.h"
#include "core/text/fa.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using MainMenuScenario = GameTest;

TEST_F(MainMenuScenario, TheBackKeyAsksBeforeQuitting) {
  GivenProfile();
  Start();
  Wait(1.5);
  Shot("main_menu");

  // The first press opens the dialog and the second only closes it, so the game must still be
  // running before the button's way out is tried.
  Play("back; wait 1");
  EXPECT_EQ(Now().menu, "ExitMenu");
  EXPECT_THAT(Now().buttons, testing::ElementsAre("OnOkClick", "OnCancelClick"));
  Shot("exit_dialog");
  Play("back; wait 1");
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_FALSE(Runtime::Get().HasQuit());

  Tap("ExitGameBtn");
  Tap("OnOkClick");
  EXPECT_TRUE(Runtime::Get().HasQuit());
}

TEST_F(MainMenuScenario, TheReportReadsTheTopMenusTextsAsDrawnInReadingOrder) {
  GivenProfile();
  Start();
  // One label carries both captions, split at the dash: "بله-نه" becomes the two buttons expected
  // below.
  ShowDialog({.message = Fa::faConvert("پیام ۲ خط\nدوم"),
              .type = DialogBoxTypeEnum::Confirm,
              .title = Fa::faConvert("عنوان 12"),
              .confirm_btn_label = "بله-نه"});
  WaitForMenu("MessageMenu");
  // Digits are drawn as Persian ones, and the right button is read first.
  const QString title = Fa::faConvert("عنوان 12").replace('1', u'۱').replace('2', u'۲');
  EXPECT_THAT(Now().texts, testing::ElementsAre(title, Fa::faConvert("پیام ۲ خط\nدوم"),
                                                Fa::faConvert("بله"), Fa::faConvert("نه")));
  Tap("OnCancelClick");
  WaitForMenu("MainMenu");
  // The report covers the top menu alone, so the title goes with its dialog.
  EXPECT_THAT(Now().texts, testing::Not(testing::Contains(title)));
}

TEST_F(MainMenuScenario, ASideModeOpensOnceItsLevelIsWon) {
  const struct {
    const char* button;
    int season;
    Texts locked;
    const char* opened;   // The mode's home; none for a mode that is still to come.
    const char* request;  // What the mode asks its server first, if it does.
  } modes[] = {{"PlayOstadRuvikBtn", 2, Texts::CR_OstadRuvik, nullptr, nullptr},
               {"DailyChallangeBtnClick", 3, Texts::DC_DcAvailable, "DcCalendarMenu", nullptr},
               {"OnlinePlayBtn", 4, Texts::Online_LockMessage, nullptr, "/game/init"}};
  // Each mode is started twice with a new profile: at level 4 of its season it is still locked,
  // and at level 5 it opens.
  for (const auto& mode : modes) {
    for (const int level : {4, 5}) {
      SCOPED_TRACE(testing::Message() << mode.button << " at level " << level);
      GivenProfile([&](Profile& profile) {
        profile.Game.SeasonId = mode.season;
        profile.Game.LevelId = level;
      });
      Start();
      // Recording begins before the tap, or a request sent at once could be missed by the wait
      // below.
      StandIn().RecordRequests();
      Tap(mode.button);
      if (level == 5 && mode.opened) {
        WaitForMenu(mode.opened);
        continue;
      }
      if (level == 5 && mode.request) {
        WaitUntil([&] { return !StandIn().Requests(mode.request).empty(); }, mode.request);
        continue;
      }
      WaitForMenu("MessageMenu");
      // Every mode gets here at level 4 with its own locked message. At level 5 only the one with
      // neither a home nor a request does, and it says that it is coming soon.
      EXPECT_EQ(DialogText(), Text(level == 4 ? mode.locked : Texts::Online_ComingSoon));
      if (level == 4) Shot("mode_locked");
    }
  }
}

}  // namespace
}  // namespace korvel
