/*
 * Plays the daily challenge from the main menu to the victory panel, with a test server handing
 * out the day. A day is a list of steps, each with words to find and a threshold of points.
 * Progress lives in two places: the current day's log in the profile, with step, found words and
 * hints, and a log per Persian month with the stars by date. The tests write these, start the
 * game, set the server's day before the calendar asks for it, and then compare screen, wallet and
 * logs.
 */
#include <nlohmann/json.hpp>

#include "board/level/design_rules.h"
#include "board/level/level_manager.h"
#include "board/tiles/pattern_drawer.h"
#include "core/chrome/loading_panel.h"
#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "modes/challenge/calendar_rules.h"
#include "modes/challenge/daily_challenge_victory_panel.h"
#include "modes/challenge/dc_calendar_menu.h"
#include "modes/challenge/dc_manager.h"
#include "support/error_log.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kScript[] = "/korvel/game/1/cafeBazaar/dcGame.php";
// Keys of the month logs, made of the Persian year and month: 20 March 2025 is 30 Esfand 1403 and
// goes under dc-1403-12, the next day under dc-1404-1.
constexpr char kEsfandLog[] = "dc-1403-12";
constexpr char kFarvardinLog[] = "dc-1404-1";

// 30 Esfand 1403, the last day of a leap year: three steps, the first two ended by two answers
// each and the third by three.
constexpr char kLastDayOfTheYear[] = R"({
  "Id": 20167, "Date": "2025-03-20", "Ts": 1742428800, "stps": [35, 40, 60],
  "D": {"Data": [
    {"MainWord": "ماهی", "FirstShuffle": "هایم", "Words": ["مه", "ماه", "ماهی"], "PlayVoice": false},
    {"MainWord": "درخت", "FirstShuffle": "تخرد", "Words": ["در", "درخت", "رخت"], "PlayVoice": false},
    {"MainWord": "نامه", "FirstShuffle": "مناه", "Words": ["آهن", "ماه", "نام", "نامه"], "PlayVoice": false}
  ]}})";
// Nowruz, the next day.
constexpr char kNowruz[] = R"({
  "Id": 20168, "Date": "2025-03-21", "Ts": 1742515200, "stps": [35],
  "D": {"Data": [
    {"MainWord": "برگ", "FirstShuffle": "ربگ", "Words": ["رگ", "برگ"], "PlayVoice": false}
  ]}})";

// Its helpers move from menu to menu and read progress back from three sides: the calendar's
// cells, the stored month logs and the tiles on the board.
class DailyChallengeDays : public GameTest {
 protected:
  void GivenPlayerPastTheUnlock(int coins = 500) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = 3;
      profile.Game.LevelId = 5;
      profile.Wallet.Coin = coins;
    });
  }

  // From the main menu, past the welcome on the first visit.
  void OpenCalendar() {
    // Read before the tap, as the visit itself may change the state. 2 means that the welcome has
    // been seen.
    const bool welcomed = StorageManager::Load(StorageManager::DcStartState, 0) == 2;
    Tap("DailyChallangeBtnClick");
    WaitForMenu("DcCalendarMenu");
    if (welcomed) return;
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(Texts::DC_DailyInfo));
    Shot("daily_welcome");
    Tap("OnOkClick");
    WaitForMenu("DcCalendarMenu");
  }

  void PlayStep() {
    Tap("PlayTodayEventBtn");
    // The button alone is not enough: the menu has to be the board too, before a test swipes or
    // reads the words.
    WaitUntil([&] { return CanTap("ShuffleChars") && Now().menu == "LevelManager"; }, "the step");
  }

  // Of today's cell on the calendar.
  static int TodayStars() {
    // Goes through the cells that the calendar view gets, not the log, so it tells what the player
    // sees. Without a cell of today it fails the test and returns -1, which no star count equals.
    for (const QVariant& cell : DcCalendarMenu::Get().Cells()) {
      const QVariantMap values = cell.toMap();
      if (values["today"].toBool()) return values["stars"].toInt();
    }
    ADD_FAILURE() << "No cell is today";
    return -1;
  }

  static std::optional<DCLogMonthModel> MonthLog(const QString& key) {
    // A month without a log gives nullopt, which LoggedStars counts as no stars.
    if (!StorageManager::HasKey(key)) return std::nullopt;
    return FromJson<DCLogMonthModel>(StorageManager::Decode(key, QString()));
  }

  static int LoggedStars(const QString& key, const QString& date) {
    const std::optional<DCLogMonthModel> month = MonthLog(key);
    // No log, no entry for the date and an entry of zero stars all give 0, so a caller cannot tell
    // them apart.
    if (!month) return 0;
    const auto day = std::ranges::find(month->Days, date, &DCDayLogModel::Date);
    return day == month->Days.end() ? 0 : day->StarCount;
  }

  // Of the step on the board: every letter that a hint has shown, word by word.
  static std::map<QString, int> ShownLetters() {
    std::map<QString, int> shown;
    for (const DCsolvedTileClass& row : Board().PatternDraw->ActiveWords) {
      // A tile counts when it can no longer be hinted though its word has not filled it in. Words
      // without such a tile are left out, so a board without hints gives an empty map.
      const int letters = static_cast<int>(std::ranges::count_if(
          row.Tiles, [](const Tile* tile) { return !tile->IsHintable() && !tile->Fill; }));
      if (letters > 0) shown[row.Word] = letters;
    }
    return shown;
  }
};

TEST_F(DailyChallengeDays, AFailedRequestOrAnUnusableDayEndsInADialogAndLosesNothing) {
  GivenProfile([](Profile& profile) {
    profile.Game.SeasonId = 3;
    profile.Game.LevelId = 5;
    // Steps and words count from 0: the first step is done and the first word of the second found,
    // so there is progress to lose.
    profile.Part<DCLogClass>().CurDay = {.Id = 20167, .CurStepId = 1, .Log = {0}};
    StorageManager::Save(StorageManager::DcStartState, 2);
    SaveDCLog(kEsfandLog, {.StarCount = 1, .Days = {{.StarCount = 1, .Date = "2025-03-20"}}});
  });
  Start();
  // Taken after Start and before the first fault, as stored text, so that even a small rewrite by
  // a case below shows.
  const QString saved_day = StorageManager::Load(StorageManager::DcCurDay, QString());
  const QString saved_month = StorageManager::Decode(kEsfandLog, QString());
  const int coins = CurrentProfile().Wallet.Coin;

  // An unusable day is the good one with just the fault under test put in, so nothing else can be
  // the reason for its refusal.
  const auto day_with = [](const std::function<void(nlohmann::ordered_json&)>& change) {
    auto day = nlohmann::ordered_json::parse(kLastDayOfTheYear);
    change(day);
    return day.dump();
  };
  using Json = nlohmann::ordered_json;
  // There are two groups of cases. A request that fails gets a dialog that offers another try; a
  // day that arrives but cannot be played gets DC_DcNotAvailable and is only acknowledged.
  const struct {
    const char* what;
    std::function<void(standin::StandIn&)> fault;
    Texts message;
    bool no_internet = false;  // The dialog without a connection, which has a text of its own.
  } cases[] = {
      {"an empty reply",
       [](auto& s) {
         s.Answer(kScript, {200, ""});
       },
       Texts::AnErrorOccurred},
      {"a reply cut short", [](auto& s) { s.CutBodyShort(kScript); }, Texts::ConnectionError, true},
      {"a reply that is not JSON",
       [](auto& s) {
         s.Answer(kScript, {200, "<html>"});
       },
       Texts::AnErrorOccurred},
      {"a server error",
       [](auto& s) {
         s.Answer(kScript, {500, "{}"});
       },
       Texts::AnErrorOccurred},
      {"a refusal",
       [](auto& s) {
         s.Answer(kScript, {200, R"({"Status":false,"Result":null,"Error":"no"})"});
       },
       Texts::AnErrorOccurred},
      {"a lost connection", [](auto& s) { s.DropConnection(kScript); }, Texts::ConnectionError,
       true},
      {"a day without steps",
       [&](auto& s) {
         s.SetDailyChallenge(day_with([](Json& day) {
           day["D"]["Data"] = Json::array();
           day["stps"] = Json::array();
         }));
       },
       Texts::DC_DcNotAvailable},
      {"a step without words",
       [&](auto& s) {
         s.SetDailyChallenge(
             day_with([](Json& day) { day["D"]["Data"][1]["Words"] = Json::array(); }));
       },
       Texts::DC_DcNotAvailable},
      {"a step without letters",
       [&](auto& s) {
         s.SetDailyChallenge(day_with([](Json& day) { day["D"]["Data"][2]["MainWord"] = ""; }));
       },
       Texts::DC_DcNotAvailable},
      {"more thresholds than designs",
       [&](auto& s) {
         // Four thresholds now stand against three steps.
         s.SetDailyChallenge(day_with([](Json& day) { day["stps"].push_back(15); }));
       },
       Texts::DC_DcNotAvailable},
      {"a date that does not parse",
       [&](auto& s) {
         s.SetDailyChallenge(day_with([](Json& day) { day["Date"] = "1403/12/30"; }));
       },
       Texts::DC_DcNotAvailable},
      {"a repeated answer",
       [&](auto& s) {
         // The third word becomes the same as the first.
         s.SetDailyChallenge(day_with([](Json& day) { day["D"]["Data"][1]["Words"][2] = "در"; }));
       },
       Texts::DC_DcNotAvailable},
      {"an answer that the wheel cannot spell",
       [&](auto& s) {
         // The word needs م twice, and the main word ماهی has it once.
         s.SetDailyChallenge(
             day_with([](Json& day) { day["D"]["Data"][0]["Words"][2] = "ماهیم"; }));
       },
       Texts::DC_DcNotAvailable},
      // The saved day is 20167, whose first step has been paid.
      {"the day before the one saved",
       [&](auto& s) {
         // Older than the saved day. Taking it would put another day in place of the saved
         // progress, which the checks below want untouched.
         s.SetDailyChallenge(day_with([](Json& day) {
           day["Id"] = 20166;
           day["Date"] = "2025-03-19";
         }));
       },
       Texts::DC_DcNotAvailable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.fault(StandIn());
    Tap("DailyChallangeBtnClick");
    WaitForMenu("MessageMenu");
    // Used twice in a case, since a retry that fails has to end in the same dialog as the first
    // try.
    const auto expect_dialog = [&] {
      if (c.no_internet) {
        EXPECT_THAT(Now().texts, Contains(DrawnText(Text(Texts::MsgMenu_CheckInternet))));
      } else {
        EXPECT_EQ(DialogText(), Text(c.message));
      }
    };
    expect_dialog();
    // The panel has to end with the request, also when that fails; it may not run on behind the
    // dialog.
    EXPECT_FALSE(LoadingPanel::Instance->Running());
    // A failed request may be tried again, and is, while it keeps failing.
    if (c.message != Texts::DC_DcNotAvailable) {
      EXPECT_THAT(Now().buttons, testing::IsSupersetOf({"OnOkClick", "OnCancelClick"}));
      Tap("OnOkClick");
      WaitForMenu("MessageMenu");
      expect_dialog();
      Tap("OnCancelClick");
    } else {
      Tap("OnOkClick");
    }
    WaitForMenu("MainMenu");
    EXPECT_FALSE(LoadingPanel::Instance->Running());
    EXPECT_EQ(StorageManager::Load(StorageManager::DcCurDay, QString()), saved_day);
    EXPECT_EQ(StorageManager::Decode(kEsfandLog, QString()), saved_month);
    EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);
    // Both are needed, as some cases set a fault and others a day, and neither may reach the next
    // case.
    StandIn().ClearFaults();
    StandIn().SetDailyChallenge("");
  }

  // Once the server answers again, retrying brings the step that was left.
  StandIn().DropConnection(kScript);
  Tap("DailyChallangeBtnClick");
  WaitForMenu("MessageMenu");
  // The fault is lifted while the dialog is open, so the tap on its button is the retry that
  // succeeds.
  StandIn().ClearFaults();
  StandIn().SetDailyChallenge(kLastDayOfTheYear);
  Tap("OnOkClick");
  WaitForMenu("DcCalendarMenu");
  // The step done and the star come from the saved logs, which the failures have left alone.
  EXPECT_EQ(DcCalendarMenu::Get().StepsDone(), 1);
  EXPECT_EQ(TodayStars(), 1);
  EXPECT_FALSE(LoadingPanel::Instance->Running());
}

TEST_F(DailyChallengeDays, ADayIsPlayedStepByStepAndTheNextDayStartsAnew) {
  GivenPlayerPastTheUnlock();
  Start();
  StandIn().SetDailyChallenge(kLastDayOfTheYear);
  OpenCalendar();
  Shot("daily_calendar");
  const QString last_day = DrawnText(DcCalendarMenu::TodayText());
  EXPECT_EQ(last_day, DrawnText(Fa::faConvert("اسفند") + " 30"));
  EXPECT_THAT(Now().texts, Contains(last_day));
  EXPECT_THAT(Now().texts, Contains(DrawnText("1403 " + Fa::faConvert("اسفند"))));
  EXPECT_EQ(TodayStars(), 0);
  int coins = CurrentProfile().Wallet.Coin;

  // The first step is left half way: a word found, a letter hinted, and the game closed.
  PlayStep();
  Shot("daily_step");
  EXPECT_THAT(Now().texts, Contains(DrawnText("0/35")));
  Swipe("ماه");
  WaitUntil([&] { return std::ranges::count(Now().texts, DrawnText("20/35")) > 0; }, "20 points");
  Tap("Hint");
  Wait(1);
  // The test keeps its own account of the coins from here on, so each price and prize has to be
  // exact down to the end.
  coins -= LevelManager::HintPrice;
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);
  const std::map<QString, int> hinted = {{"مه", 1}};  // The first word not found, in order.
  EXPECT_EQ(ShownLetters(), hinted);
  // The board is left as it stands, with no way back through the menus, so words, points and the
  // paid hint have to come from what was stored.
  Stop();
  Start();
  StandIn().SetDailyChallenge(kLastDayOfTheYear);  // Still the same day.
  OpenCalendar();
  PlayStep();
  EXPECT_THAT(Now().found, testing::ElementsAre("ماه"));
  EXPECT_THAT(Now().texts, Contains(DrawnText("20/35")));
  EXPECT_EQ(ShownLetters(), hinted);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);

  // Each step ends in its panel, with its prize and a star for the first and third, and the day's
  // stars, which the calendar then shows on today's cell: three for the last.
  const struct {
    // Points follow from a word's length: 15 for two letters, 20 for three, 25 for four. So ماه
    // from before the restart and مه make 20 + 15 = 35, در and درخت make 15 + 25 = 40, and three
    // words of three letters make 60. Each step ends with one of its words still not found.
    std::vector<QString> words;
    const char* points;
    int prize;
    int panel_stars;
    int stars;
  } steps[] = {{{"مه"}, "35/35", 6, 1, 1},
               {{"در", "درخت"}, "40/40", 9, 1, 1},
               {{"آهن", "ماه", "نام"}, "60/60", 12, 2, 3}};
  for (int step = 0; step < std::ssize(steps); ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step + 1);
    // The first step is still open from above; the others start from the calendar.
    if (step > 0) PlayStep();
    for (const QString& word : steps[step].words) Swipe(word);
    WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
    const QString prize = DrawnText('+' + QString::number(steps[step].prize));
    // The text on the pile is there for a short time only: looked for after 1.2 seconds, it has to
    // be gone after 3.
    Wait(1.2);
    EXPECT_THAT(Now().texts, Contains(prize));  // On the pile, before its coins fly.
    Wait(1.8);
    if (step == 0) Shot("daily_victory");
    coins += steps[step].prize;
    EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);
    // The wallet is right already; the counter may get there later, so it needs a wait.
    WaitUntil([&] { return Now().coins == coins; }, "the prize on the counter");
    EXPECT_THAT(Now().texts, Contains(DrawnText(steps[step].points)));
    EXPECT_THAT(Now().texts, Not(Contains(prize)));  // The pile has gone with its coins.
    EXPECT_THAT(Now().texts, Contains(last_day));
    EXPECT_EQ(DailyChallengeVictoryPanel::Get().StarsShown(), steps[step].panel_stars);
    EXPECT_EQ(DailyChallengeVictoryPanel::Get().MarksShown(), step + 1);
    Tap("BackFinishBtn");
    // Leaving the panel leads straight into the next step if there is one. That is abandoned at
    // once, to read the calendar in between.
    if (step + 1 < std::ssize(steps)) {
      WaitUntil([&] { return CanTap("ShuffleChars"); }, "the next step");
      Tap("MakeSureExitDuringGame");
      Tap("AbandonBtn");
    }
    WaitForMenu("DcCalendarMenu");
    EXPECT_EQ(TodayStars(), steps[step].stars);
    EXPECT_EQ(DcCalendarMenu::Get().StepsDone(), step + 1);
    // Not the helper TodayStars, which reads the cell. The menu counts the stars won on the
    // panels, so after the last step it has 2 where the cell has 3.
    EXPECT_EQ(DcCalendarMenu::Get().TodayStars(), steps[step].panel_stars);
    EXPECT_EQ(LoggedStars(kEsfandLog, "2025-03-20"), steps[step].stars);
  }
  // The month adds up the stars won, one for the first step and one for the third, while the day's
  // own entry says 3.
  EXPECT_EQ(MonthLog(kEsfandLog)->StarCount, 2);
  EXPECT_FALSE(DcCalendarMenu::Get().StepLeft());
  Tap("PlayTodayEventBtn");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::DC_EndToday));
  Tap("OnOkClick");
  WaitForMenu("DcCalendarMenu");

  // The game is opened again on the next Tehran day, the first of another month and another
  // year, which has a log of its own.
  Stop();
  Start();
  StandIn().SetDailyChallenge(kNowruz);
  OpenCalendar();
  Shot("daily_calendar_six_weeks");  // Farvardin 1404 begins on a Friday.
  EXPECT_THAT(Now().texts, Contains(DrawnText(Fa::faConvert("فروردین") + " 1")));
  // The finished steps and three stars of the day before must not carry over, although that day is
  // still the saved one when the calendar opens.
  EXPECT_EQ(TodayStars(), 0);
  EXPECT_EQ(DcCalendarMenu::Get().StepsDone(), 0);
  EXPECT_TRUE(DcCalendarMenu::Get().StepLeft());
  PlayStep();
  EXPECT_THAT(Now().words, testing::ElementsAre("رگ", "برگ"));
  EXPECT_THAT(Now().found, testing::IsEmpty());
  EXPECT_THAT(Now().texts, Contains(DrawnText("0/35")));
  Swipe("رگ");
  Swipe("برگ");
  // The two words give 15 + 20 points, just the threshold of 35.
  WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  Wait(3);
  // The prize goes by the number of the step, so a new day begins at 6 again.
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins + 6);
  // One mark for the day's one step, the panel's star of a first step, and the three stars of a
  // day's last on its cell.
  EXPECT_EQ(DailyChallengeVictoryPanel::Get().StepCount(), 1);
  EXPECT_EQ(DailyChallengeVictoryPanel::Get().MarksShown(), 1);
  EXPECT_EQ(DailyChallengeVictoryPanel::Get().StarsShown(), 1);
  Tap("BackFinishBtn");
  WaitForMenu("DcCalendarMenu");
  EXPECT_EQ(TodayStars(), 3);
  EXPECT_EQ(DcCalendarMenu::Get().StepCount(), 1);
  EXPECT_EQ(DcCalendarMenu::Get().TodayStars(), 1);
  EXPECT_EQ(LoggedStars(kFarvardinLog, "2025-03-21"), 3);
  EXPECT_EQ(MonthLog(kFarvardinLog)->StarCount, 1);
  // Writing the new month must leave the old one as it was.
  EXPECT_EQ(LoggedStars(kEsfandLog, "2025-03-20"), 3);
  EXPECT_EQ(MonthLog(kEsfandLog)->StarCount, 2);

  Tap("PastMonthBtn");
  // Day 30 of a month that starts in column 4 is at index 4 + 29. Both the rule and the view are
  // asked, so a view that stayed on the wrong month would be noticed.
  const std::vector<CalendarCell> esfand =
      MonthCells(QDate(2025, 3, 21), -1, DCManager::LoadMonthLog(1403, 12));
  EXPECT_EQ(esfand[4 + 29].stars, 3);
  EXPECT_EQ(DcCalendarMenu::Get().Cells()[4 + 29].toMap()["stars"].toInt(), 3);
  EXPECT_THAT(Now().texts, Contains(DrawnText("1403 " + Fa::faConvert("اسفند"))));
}

TEST_F(DailyChallengeDays, TheAccessValueGoesToTheScriptAloneAndAWrongOneIsRefused) {
  ShareStandIn();  // With the label of the settings.
  const QString label = options.settings.DcLabel;
  // It contains the right label, so a search for that one finds both.
  const QString wrong_label = "not-" + label;
  GivenPlayerPastTheUnlock();
  // Set up before the first launch, so that it covers both.
  const ErrorLog log;
  StandIn().RecordRequests();

  options.settings.DcLabel = wrong_label;
  Start();
  Tap("DailyChallangeBtnClick");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  Tap("OnCancelClick");
  // Taken before the game starts again, so that the search below covers this launch whatever the
  // next Start does to the analytics.
  QStringList seen = analytics->design_events;

  // The right one, through replies that fail in every way, and one that works.
  options.settings.DcLabel = label;
  Start();
  // Each fault is good for one request, so the three attempts meet them in turn and OpenCalendar
  // then gets a proper reply.
  StandIn().Answer(kScript, {200, "<html>"}, 1);
  StandIn().Answer(kScript, {200, R"({"Status":true,"Result":{"Id":1},"Error":""})"}, 1);
  StandIn().CutBodyShort(kScript, 1);
  for (int attempt = 0; attempt < 3; ++attempt) {
    Tap("DailyChallangeBtnClick");
    WaitForMenu("MessageMenu");
    // A dialog that offers another try is declined; one without that choice is closed with its
    // only button.
    Tap(CanTap("OnCancelClick") ? "OnCancelClick" : "OnOkClick");
    WaitForMenu("MainMenu");
  }
  OpenCalendar();

  const std::vector<standin::Request> sent = StandIn().Requests(kScript);
  ASSERT_GE(sent.size(), 4);
  EXPECT_EQ(sent.front().Field("auth"), wrong_label.toStdString());
  // Only the first request had the wrong label, so the refusal was not followed by another try
  // with it.
  for (size_t i = 1; i < sent.size(); ++i) EXPECT_EQ(sent[i].Field("auth"), label.toStdString());
  // Events, error messages, reports, log lines and the state of the screen are put together, so
  // that one search covers them.
  seen += analytics->design_events;
  for (const auto& error : analytics->errors) seen += error.message;
  seen += TakeReports();
  seen += log.Lines();
  seen += ToJson(Now());
  for (const QString& text : seen) {
    EXPECT_FALSE(text.contains(label)) << text.toStdString();
    EXPECT_FALSE(text.contains(wrong_label)) << text.toStdString();
  }
}

TEST_F(DailyChallengeDays, ASavedDayIsTakenBackAsFarAsTheDayAllows) {
  // The day of the log may have become shorter, or its steps other, since it was saved.
  const struct {
    // Steps count from 0, so a day of three ends at 2, and both 3 and 7 come out as three done. A
    // negative step starts from the beginning, and so does a log whose Id is not today's, without
    // its found words.
    const char* what;
    DCCurDayLogClass saved;
    int steps_done;
  } cases[] = {
      {"a step beyond the day", {.Id = 20167, .CurStepId = 7}, 3},
      {"the step just past the day", {.Id = 20167, .CurStepId = 3}, 3},
      {"a step before the first", {.Id = 20167, .CurStepId = -2}, 0},
      {"another day's log", {.Id = 20100, .CurStepId = 2, .Log = {0}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = 3;
      profile.Game.LevelId = 5;
      profile.Part<DCLogClass>().CurDay = c.saved;
      StorageManager::Save(StorageManager::DcStartState, 2);
    });
    Start();
    StandIn().SetDailyChallenge(kLastDayOfTheYear);
    OpenCalendar();
    EXPECT_EQ(DcCalendarMenu::Get().StepsDone(), c.steps_done);
    if (c.steps_done == 3) {
      Tap("PlayTodayEventBtn");
      WaitForMenu("MessageMenu");
      EXPECT_EQ(DialogText(), Text(Texts::DC_EndToday));
      continue;
    }
    PlayStep();
    EXPECT_THAT(Now().words, testing::ElementsAre("مه", "ماه", "ماهی"));
    EXPECT_THAT(Now().found, testing::IsEmpty());
  }

  // The last step, with found words and a hint that no longer fit it, and a month log whose last
  // entry is not today's.
  const int coins = 500;
  GivenProfile([&](Profile& profile) {
    profile.Game.SeasonId = 3;
    profile.Game.LevelId = 5;
    profile.Wallet.Coin = coins;
    // The third step has the words آهن, ماه, نام and نامه. In Log, 9 and -1 point nowhere and the
    // second 1 is a repeat, so only ماه remains, for 20 points and not 40. Depth counts letters
    // from 0: the 5 is cut to the three letters of آهن, the hint for word 8 is dropped, and the
    // later depth 0 does not hide what is shown already.
    profile.Part<DCLogClass>().CurDay = {.Id = 20167,
                                         .CurStepId = 2,
                                         .HintLog = {{{.WordId = 0, .Depth = 5},
                                                      {.WordId = 8, .Depth = 0},
                                                      {.WordId = 0, .Depth = 0}}},
                                         .Log = {9, -1, 1, 1}};
    StorageManager::Save(StorageManager::DcStartState, 2);
    // Today's entry comes first, so the end of the step has to find it by its date and not change
    // the last one.
    SaveDCLog(kEsfandLog, {.StarCount = 1,
                           .Days = {{.StarCount = 1, .Date = "2025-03-20"},
                                    {.StarCount = 2, .Date = "2025-03-19"}}});
  });
  Start();
  StandIn().SetDailyChallenge(kLastDayOfTheYear);
  OpenCalendar();
  EXPECT_EQ(TodayStars(), 1);
  PlayStep();
  EXPECT_THAT(Now().found, testing::ElementsAre("ماه"));
  EXPECT_THAT(Now().texts, Contains(DrawnText("20/60")));
  // The board holds its words as WordCharReplacer gives them, so the key has to go through it as
  // well.
  const std::map<QString, int> hinted = {{WordCharReplacer("آهن"), 3}};
  EXPECT_EQ(ShownLetters(), hinted);
  // Nothing is left to hint in the word shown whole: the next hint is the next word's.
  Tap("Hint");
  Wait(1);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins - LevelManager::HintPrice);
  // آهن has no letter left to show and ماه is found, so نام is next in order.
  EXPECT_EQ(ShownLetters().at(WordCharReplacer("نام")), 1);
  Swipe("نام");
  // 20 + 20 + 25 = 65 points end the step with آهن still not found; the threshold of 60 need not
  // be met exactly.
  Swipe("نامه");
  WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  // The 500 coins, less one hint, plus the prize of a third step.
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins - LevelManager::HintPrice + 12);
  EXPECT_EQ(LoggedStars(kEsfandLog, "2025-03-20"), 3);
  EXPECT_EQ(LoggedStars(kEsfandLog, "2025-03-19"), 2);
  // Today's entry went from 1 star to 3 in place, and the month gained the one star of the last
  // step.
  EXPECT_EQ(MonthLog(kEsfandLog)->Days.size(), 2);
  EXPECT_EQ(MonthLog(kEsfandLog)->StarCount, 2);
}

TEST_F(DailyChallengeDays, AHintCostsCoinsOnlyWhenItHasALetterToShow) {
  // Restarts the game with the given coins and log and goes on to the board. Neither use names a
  // CurStepId, which stands for the first step.
  const auto given_step = [&](int coins, DCCurDayLogClass saved) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = 3;
      profile.Game.LevelId = 5;
      profile.Wallet.Coin = coins;
      profile.Part<DCLogClass>().CurDay = saved;
      StorageManager::Save(StorageManager::DcStartState, 2);
    });
    Start();
    StandIn().SetDailyChallenge(kLastDayOfTheYear);
    OpenCalendar();
    PlayStep();
  };

  // Every word not found is shown whole already: nothing is asked, whatever the coins.
  given_step(0, {.Id = 20167,
                 .HintLog = {{{.WordId = 0, .Depth = 1}, {.WordId = 1, .Depth = 2}}},
                 .Log = {2}});
  // ماهی is found, depth 1 covers both letters of مه, and depth 2 the three of ماه. With no coins
  // at all, a check of the price before the search for a letter would open a dialog here.
  Tap("Hint");
  Wait(1);
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 0);

  // Too few coins for the letter there is.
  given_step(LevelManager::HintPrice - 1, {.Id = 20167, .Log = {2}});
  // The price is checked before a letter is shown: one coin short, nothing is paid and nothing
  // appears.
  Tap("Hint");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::NotEnoughCoin));
  EXPECT_EQ(CurrentProfile().Wallet.Coin, LevelManager::HintPrice - 1);
  EXPECT_TRUE(ShownLetters().empty());
}

}  // namespace
}  // namespace korvel
