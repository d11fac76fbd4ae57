#include "support/game_test.h"

namespace korvel {
namespace {

using MainMenuScenario = GameTest;

TEST_F(MainMenuScenario, TheBackKeyAsksBeforeQuitting) {
  GivenProfile();
  Start();
  Wait(1.5);
  Shot("main_menu");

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

TEST_F(MainMenuScenario, ASideModeOpensOnceItsLevelIsWon) {
  const struct {
    const char* button;
    int season;
    Texts locked;
    const char* opened;  // The mode's home; none for a mode that is still to come.
  } modes[] = {{"KorvelPlusBtnClick", 2, Texts::CR_OstadRuvik, nullptr},
               {"DailyChallangeBtnClick", 3, Texts::DC_DcAvailable, "DcCalendarMenu"},
               {"OnlinePlayBtn", 4, Texts::Online_LockMessage, nullptr}};
  for (const auto& mode : modes) {
    for (const int level : {4, 5}) {
      SCOPED_TRACE(testing::Message() << mode.button << " at level " << level);
      GivenProfile([&](Profile& profile) {
        profile.Game.SeasonId = mode.season;
        profile.Game.LevelId = level;
      });
      Start();
      Tap(mode.button);
      if (level == 5 && mode.opened) {
        WaitForMenu(mode.opened);
        continue;
      }
      WaitForMenu("MessageMenu");
      EXPECT_EQ(DialogText(), Text(level == 4 ? mode.locked : Texts::Online_ComingSoon));
      if (level == 4) Shot("mode_locked");
    }
  }
}

}  // namespace
}  // namespace korvel
