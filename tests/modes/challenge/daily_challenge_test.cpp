#include "modes/challenge/dc_manager.h"
#include "support/game_test.h"

namespace korvel {
namespace {

// A day of three steps, each ended by its first two answers.
constexpr char kThreeStepDay[] = R"({
  "Id": 20400, "Date": "2025-11-08", "Ts": 1762560000, "stps": [35, 40, 45],
  "D": {"Data": [
    {"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "درخت", "FirstShuffle": "تخرد", "Words": ["در", "درخت", "رخت"], "PlayVoice": false},
    {"MainWord": "آسمان", "FirstShuffle": "نامسآ", "Words": ["آس", "آسمان", "نام", "ماس"], "PlayVoice": false}
  ]}})";

class DailyChallengeScenario : public GameTest {
 protected:
  void GivenPlayerPastTheUnlock() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 0;
    });
  }

  void OpenCalendar() {
    Tap("DailyChallangeBtnClick");
    WaitForMenu("DcCalendarMenu");
  }
};

TEST_F(DailyChallengeScenario, AThreeStepDayIsPlayedFromTheCalendar) {
  GivenPlayerPastTheUnlock();
  Start();
  StandIn().SetDailyChallenge(kThreeStepDay);
  OpenCalendar();
  Wait(3.5);
  Shot("daily_welcome");
  EXPECT_EQ(DialogText(), Text(Texts::DC_DailyInfo));
  Tap("OnOkClick");
  Wait(1);
  Shot("daily_calendar");

  const int coins = CurrentProfile().Wallet.Coin;
  Tap("PlayTodayEventBtn");
  WaitUntil([&] { return CanTap("ShuffleChars"); }, "the step");
  Wait(1.5);
  Shot("daily_step");
  Swipe("ماه");
  Swipe("مه");
  WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  Wait(3);
  Shot("daily_victory");
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins + 6);
  Tap("BackFinishBtn");
  WaitUntil([&] { return CanTap("ShuffleChars"); }, "the second step");
}

}  // namespace
}  // namespace korvel
