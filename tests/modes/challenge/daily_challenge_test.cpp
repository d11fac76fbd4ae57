#include "core/coins/coins_ingame_panel.h"
#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "core/time/persian_calendar.h"
#include "modes/challenge/daily_challenge_victory_panel.h"
#include "modes/challenge/dc_achivement.h"
#include "modes/challenge/dc_calendar_menu.h"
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

// Five steps, each ended by "مه" and "ماه".
constexpr char kFiveStepDay[] = R"({
  "Id": 20401, "Date": "2025-11-08", "Ts": 1762560000, "stps": [35, 35, 35, 35, 35],
  "D": {"Data": [
    {"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "ماهی", "FirstShuffle": "یهام", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "ماهی", "FirstShuffle": "همای", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "ماهی", "FirstShuffle": "یمها", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "ماهی", "FirstShuffle": "هیما", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false}
  ]}})";

// A single step.
constexpr char kOneStepDay[] = R"({
  "Id": 20402, "Date": "2025-11-08", "Ts": 1762560000, "stps": [35],
  "D": {"Data": [
    {"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false}
  ]}})";

// The month of the days above, 1404-08, as the calendar shows it.
QString ThisMonthKey() { return DailyChallengeMonthKey(ToPersian(QDate(2025, 11, 8))); }

DCLogMonthModel SavedMonth() {
  return StorageManager::FromJson<DCLogMonthModel>(StorageManager::Decode(ThisMonthKey(), {}))
      .value_or(DCLogMonthModel());
}

class DailyChallengeScenario : public GameTest {
 protected:
  // Past the unlock and welcomed already, with `month` saved as this month's log.
  void GivenPlayerPastTheUnlock(const std::optional<DCLogMonthModel>& month = {},
                                bool welcomed = false) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 0;
      if (welcomed) StorageManager::Save(StorageManager::DcStartState, 2);
      if (month) SaveDCLog(ThisMonthKey(), *month);
    });
  }

  void OpenCalendar() {
    Tap("DailyChallangeBtnClick");
    WaitForMenu("DcCalendarMenu");
  }

  void PlayStep(const std::vector<QString>& words) {
    WaitUntil([&] { return CanTap("ShuffleChars"); }, "the step");
    for (const QString& word : words) Swipe(word);
    WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  }

  static DcCalendarMenu& Calendar() { return DcCalendarMenu::Get(); }
  static DCAchivement& Medals() { return *DcCalendarMenu::Get().AchivementHelper; }
  static DailyChallengeVictoryPanel& Panel() { return DailyChallengeVictoryPanel::Get(); }
  static int Counter() { return CoinsIngamePanel::Instance->CoinAmount; }
  static int Wallet() { return CurrentProfile().Wallet.Coin; }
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
  EXPECT_TRUE(Calendar().StepLeft());
  EXPECT_EQ(Calendar().TodayStars(), 0);

  const int coins = Wallet();
  Tap("PlayTodayEventBtn");
  WaitUntil([&] { return CanTap("ShuffleChars"); }, "the step");
  Wait(1.5);
  Shot("daily_step");
  Swipe("ماه");
  Wait(1);
  Shot("daily_step_points");
  Swipe("مه");
  WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  Wait(2.1);
  Shot("daily_victory_star");
  Wait(4);
  Shot("daily_victory");
  EXPECT_EQ(Wallet(), coins + 6);
  Tap("BackFinishBtn");

  PlayStep({"در", "درخت"});
  Wait(4);
  Shot("daily_victory_second_step");
  Tap("BackFinishBtn");
  // The last of three steps brings the second star.
  PlayStep({"آس", "آسمان"});
  EXPECT_EQ(Panel().StarsShown(), 1);
  EXPECT_EQ(Panel().StarWon(), 1);
  Wait(4);
  EXPECT_EQ(Panel().StarsShown(), 2);
  Tap("BackFinishBtn");

  // Every step done: the calendar again, with the button unglazed and today's cell starred.
  WaitForMenu("DcCalendarMenu");
  Wait(1);
  Shot("daily_calendar_done");
  EXPECT_FALSE(Calendar().StepLeft());
  EXPECT_EQ(Calendar().StepsDone(), 3);
  EXPECT_EQ(Calendar().TodayStars(), 2);
  const auto today = std::ranges::find_if(
      Calendar().Cells(), [](const QVariant& cell) { return cell.toMap()["today"].toBool(); });
  ASSERT_NE(today, Calendar().Cells().end());
  EXPECT_EQ(today->toMap()["stars"].toInt(), 3);
  Tap("PlayTodayEventBtn");
  WaitUntil([&] { return DialogText() == Text(Texts::DC_EndToday); }, "the notice");
  Tap("OnOkClick");

  // Another month has no today and shows the days that its log holds.
  Tap("PastMonthBtn");
  Wait(0.5);
  Shot("daily_calendar_last_month");
  EXPECT_FALSE(Calendar().ShowsToday());
  EXPECT_TRUE(std::ranges::none_of(Calendar().Cells(), [](const QVariant& cell) {
    return cell.toMap()["today"].toBool() || cell.toMap()["stars"].toInt() > 0;
  }));
}

TEST_F(DailyChallengeScenario, TheFirstThirdAndFifthStepsEarnTheDaysStars) {
  GivenPlayerPastTheUnlock({}, /*welcomed=*/true);
  Start();
  StandIn().SetDailyChallenge(kFiveStepDay);
  OpenCalendar();
  Tap("PlayTodayEventBtn");
  for (int step = 1; step <= 5; ++step) {
    PlayStep({"مه", "ماه"});
    const bool earns = step % 2 == 1;
    const int before = step <= 1 ? 0 : step <= 3 ? 1 : 2;
    EXPECT_EQ(Panel().StarsShown(), before) << "step " << step;
    EXPECT_EQ(Panel().StarWon(), earns ? before : -1) << "step " << step;
    Wait(5);
    EXPECT_EQ(Panel().StarsShown(), before + (earns ? 1 : 0)) << "step " << step;
    EXPECT_EQ(Panel().MarksShown(), step);
    if (step == 5) Shot("daily_victory_last_step");
    Tap("BackFinishBtn");
  }
  WaitForMenu("DcCalendarMenu");
  EXPECT_EQ(Calendar().TodayStars(), 3);
  EXPECT_EQ(SavedMonth().StarCount, 3);
}

// Steps past the fifth pay nothing: their panel shows no pile of nothing, and the marks of every
// step fit the panels.
TEST_F(DailyChallengeScenario, ADayOfMoreThanFiveStepsFitsItsPanels) {
  QString seven = kFiveStepDay;
  seven.replace("[35, 35, 35, 35, 35]", "[35, 35, 35, 35, 35, 35, 35]");
  const QString step =
      R"({"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"]})";
  seven.replace("\n  ]}}", ",\n" + step + ",\n" + step + "\n  ]}}");
  GivenPlayerPastTheUnlock({}, /*welcomed=*/true);
  GivenProfile(
      [](Profile& profile) { profile.Part<DCLogClass>().CurDay = {.Id = 20401, .CurStepId = 5}; });
  Start();
  StandIn().SetDailyChallenge(seven.toStdString());
  OpenCalendar();
  ASSERT_EQ(Calendar().StepCount(), 7);
  Shot("daily_calendar_seven_steps");
  const int coins = Wallet();
  Tap("PlayTodayEventBtn");
  PlayStep({"مه", "ماه"});
  Wait(5);
  Shot("daily_victory_sixth_step");
  EXPECT_EQ(Wallet(), coins);
  EXPECT_EQ(Panel().MarksShown(), 6);
  EXPECT_THAT(Now().texts, testing::Not(testing::Contains(DrawnText("+0"))));
  // The sixth mark, and the seventh to its left, inside the panel's frame.
  const QQuickItem* mark = Panel().StepMark;
  const QRectF sixth = mark->mapRectToItem(mark->parentItem(), mark->boundingRect());
  constexpr double kFrameLeft = 60 + 30, kMarkGap = 14;
  EXPECT_GE(sixth.left() - kMarkGap - sixth.width(), kFrameLeft);
}

// However early the player goes on, the counter takes the step's coins, and takes them once.
TEST_F(DailyChallengeScenario, GoingOnBeforeTheCoinsLandShowsThemOnce) {
  GivenPlayerPastTheUnlock({}, /*welcomed=*/true);
  Start();
  StandIn().SetDailyChallenge(kThreeStepDay);
  OpenCalendar();
  const int start = Counter();
  ASSERT_EQ(start, Wallet());
  Tap("PlayTodayEventBtn");

  // Before the flight has begun.
  PlayStep({"مه", "ماه"});
  EXPECT_EQ(Counter(), start);
  EXPECT_EQ(Panel().CoinsToShow(), 6);
  Tap("BackFinishBtn");
  EXPECT_EQ(Counter(), start + 6);
  EXPECT_EQ(Panel().CoinsToShow(), 0);

  // In flight.
  PlayStep({"در", "درخت"});
  WaitUntil([&] { return Panel().CoinsToShow() == 0; }, "the flight");
  EXPECT_EQ(Counter(), start + 6);
  Tap("BackFinishBtn");
  EXPECT_EQ(Counter(), start + 15);
  Wait(4);
  EXPECT_EQ(Counter(), start + 15);
  EXPECT_EQ(Wallet(), start + 15);
}

// A medal earned in a step is awarded when the calendar opens next, and its prize reaches the
// counter when the player closes the greeting.
TEST_F(DailyChallengeScenario, AMedalEarnedInAStepIsAwardedOnTheCalendar) {
  DCLogMonthModel month{.StarCount = 24};
  for (const auto& [day, stars] : {std::pair{"2025-10-24", 1},
                                   {"2025-10-25", 3},
                                   {"2025-10-28", 2},
                                   {"2025-11-01", 3},
                                   {"2025-11-03", 1},
                                   {"2025-11-06", 2}}) {
    month.Days.push_back({.StarCount = stars, .Date = day});
  }
  GivenPlayerPastTheUnlock(month, /*welcomed=*/true);
  Start();
  StandIn().SetDailyChallenge(kOneStepDay);
  OpenCalendar();
  Wait(1);
  Shot("daily_calendar_played_days");
  EXPECT_EQ(Medals().AwardedId(), -1);
  EXPECT_NEAR(Medals().BronzeIcon->property("tint").value<QColor>().alphaF(), 0.502, 0.002);

  const int start = Counter();
  Tap("PlayTodayEventBtn");
  PlayStep({"مه", "ماه"});
  EXPECT_EQ(Wallet(), start + 6 + DCAchivement::BronzePrice);
  ASSERT_EQ(SavedMonth().AchivementsLog.size(), 1U);
  EXPECT_FALSE(SavedMonth().AchivementsLog[0].Ui);
  Wait(4);
  Tap("BackFinishBtn");

  WaitForMenu("DcCalendarMenu");
  EXPECT_EQ(Medals().AwardedId(), 0);
  EXPECT_TRUE(SavedMonth().AchivementsLog[0].Ui);
  Wait(2);
  Shot("daily_medal_award");
  EXPECT_FALSE(CanTap("PlayTodayEventBtn"));
  Wait(2.5);
  Shot("daily_medal_lit");
  EXPECT_EQ(Medals().BronzeIcon->property("tint").value<QColor>(), QColor(Qt::white));
  const QString greeting =
      Fa::FaConvertWithLine(Format(Text(Texts::DC_YouSuccess), Text(Texts::DC_Bronze), 90));
  WaitUntil([&] { return DialogText() == greeting; }, "the greeting");
  Wait(1);
  Shot("daily_medal_greeting");
  EXPECT_EQ(Counter(), start + 6);
  Tap("OnOkClick");
  WaitUntil([&] { return Medals().AwardedId() == -1; }, "the greeting to close");
  EXPECT_EQ(Counter(), start + 6 + 90);

  // The bubbles: a tap opens one, another tap on it closes it.
  Tap("AchivementBtn#0");
  Wait(0.3);
  Shot("daily_medal_bubble");
  EXPECT_EQ(Medals().InfoBoxAchivementId, 0);
  EXPECT_EQ(Medals().InfoLabel->Text(), "25/25");
  Tap("AchivementBtn#2");
  EXPECT_EQ(Medals().InfoBoxAchivementId, 2);
  EXPECT_EQ(Medals().InfoLabel->Text(), "25/80");
  Tap("AchivementBtn#2");
  EXPECT_EQ(Medals().InfoBoxAchivementId, -1);

  // Shown once: the calendar opened again awards nothing.
  driver->Back();
  WaitForMenu("MainMenu");
  OpenCalendar();
  EXPECT_EQ(Medals().AwardedId(), -1);
}

// Of medals whose awards are all pending, bronze is shown, and every one is marked shown.
TEST_F(DailyChallengeScenario, OfSeveralPendingMedalsTheBronzeIsAwarded) {
  DCLogMonthModel month{.StarCount = 80};
  for (const int goal : {25, 50, 80}) month.AchivementsLog.push_back({.StarGoal = goal});
  GivenPlayerPastTheUnlock(month, /*welcomed=*/true);
  Start();
  StandIn().SetDailyChallenge(kThreeStepDay);
  OpenCalendar();
  EXPECT_EQ(Medals().AwardedId(), 0);
  for (const DCLogMonthAchiveModel& medal : SavedMonth().AchivementsLog) {
    EXPECT_TRUE(medal.Ui) << medal.StarGoal;
  }
  // The one awarded waits for its turn to light; the others are lit at once.
  EXPECT_NEAR(Medals().BronzeIcon->property("tint").value<QColor>().alphaF(), 0.502, 0.002);
  EXPECT_EQ(Medals().SilverIcon->property("tint").value<QColor>(), QColor(Qt::white));
  EXPECT_EQ(Medals().GoldIcon->property("tint").value<QColor>(), QColor(Qt::white));
}

}  // namespace
}  // namespace korvel
