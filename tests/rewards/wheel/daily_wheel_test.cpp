#include <cmath>

#include "core/ads/video_ads.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "driver/finger.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "engine/widgets/label.h"
#include "platform/desktop/desktop_ad_network.h"
#include "rewards/wheel/daily/daily_reward_ads_menu.h"
#include "rewards/wheel/daily/daily_reward_helper.h"
#include "rewards/wheel/daily/daily_reward_menu.h"
#include "rewards/wheel/daily/wheel_tuning.h"
#include "standin/clock.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using testing::Contains;
using Answer = DesktopAdNetwork::Answer;
using State = WheelRotateManager::State;

constexpr int kCoins = 400;
constexpr double kDay = 24 * 60 * 60;
// 30 Esfand 1403, 10:00 in Tehran, as the start reply counts it.
constexpr double kTehranMorning = 1742428800 + 10 * 60 * 60;
constexpr double kEndOfThatDay = 1742428800 + kDay;

double EndOfTehranDay(double tehran_time) { return (std::floor(tehran_time / kDay) + 1) * kDay; }

class DailyWheelTest : public GameTest {
 protected:
  // The wheel was last taken on an earlier day.
  void GivenWheelDue(double last_taken = 0) {
    GivenProfile([&](Profile& profile) {
      profile.Wallet.Coin = kCoins;
      profile.Gift.LastDailyRewardTimestamp = last_taken;
    });
  }

  DailyWheelTest() { GivenStartReply(); }

  // From the next start on, the start reply has these members too. Unless they hold its ads
  // section, the stand-in's offers no second spin.
  void GivenStartReply(const QString& members = {}) {
    QString patch = R"({"msg":[],"so":[],"ui":{"offers":null})";
    if (!members.contains(R"("ads")")) patch += R"(,"ads":{"stg":{"vid":{"dr":{"st":0}}}})";
    if (!members.isEmpty()) patch += ',' + members;
    before_scene = [patch = (patch + '}').toStdString()](Platform&, standin::StandIn* stand_in) {
      stand_in->PatchStartReply(patch);
    };
  }

  static WheelRotateManager& Wheel() { return *DailyRewardMenu::Instance->RotateManager; }
  static double WheelAngle() { return NormalizedAngle(Angle(Wheel().wheel)); }
  static int Saved() { return CurrentProfile().Wallet.Coin; }
  static double DayTaken() { return CurrentProfile().Gift.LastDailyRewardTimestamp; }

  bool WheelIsShown() const { return Now().menu == "DailyRewardMenu"; }
  static bool EffectIs(const QString& name) {
    return SoundManager::Instance->EnvSound.Clip().endsWith(name + ".ogg");
  }

  // A flick from the middle of the canvas, below the wheel's centre, to the right.
  void Flick(double dx = 300) {
    WaitForMenu("DailyRewardMenu");
    WaitUntil([] { return Wheel().IsIdle(); }, "the wheel to wait for a flick");
    driver->Drag(dx);
  }

  // The coins written in the sector that stands under the pointer, as the wheel is drawn: the
  // topmost of the labels, which all lie as far from its centre.
  static int CoinsUnderThePointer() {
    const Label* top = nullptr;
    double top_y = 0;
    for (const Label* label : VisibleItems<Label>(Wheel().wheel)) {
      const double y = label->mapToScene(label->boundingRect().center()).y();
      if (!top || y < top_y) std::tie(top, top_y) = std::pair(label, y);
    }
    return top ? top->Text().toInt() : -1;
  }

  // Until the wheel has stopped and paid its sector; returns what it paid.
  int SpinOut() {
    WaitUntil([] { return Wheel().GetState() == State::kPaid; }, "the wheel to pay");
    EXPECT_EQ(Wheel().Reward(), RewardAt(WheelAngle()));
    EXPECT_EQ(Wheel().Reward(), CoinsUnderThePointer()) << "at " << WheelAngle() << " degrees";
    return Wheel().Reward();
  }
};

TEST_F(DailyWheelTest, TheFirstStartOfATehranDayOffersTheWheelWhichPaysOneSectorOnce) {
  GivenWheelDue();
  Start();
  WaitForMenu("DailyRewardMenu");
  Shot("daily_wheel");
  for (const int reward : wheel_tuning::kRewards) {
    EXPECT_THAT(Now().texts, Contains(DrawnText(QString::number(reward))));
  }
  EXPECT_THAT(Now().buttons, testing::IsSupersetOf({"OnExitClick", "OnSpinClick"}));

  Flick();
  EXPECT_EQ(Wheel().GetState(), State::kSpinning);
  EXPECT_GT(Wheel().Speed, 0) << "A flick to the right turns the wheel counter-clockwise";
  Wait(0.2);
  EXPECT_TRUE(EffectIs("Wheel")) << "A knock as each sector passes the pointer";
  // Nothing leaves the wheel while it spins.
  Play("back;wait 1");
  EXPECT_TRUE(WheelIsShown());
  EXPECT_FALSE(CanTap("OnExitClick"));
  EXPECT_FALSE(CanTap("OnSpinClick"));
  EXPECT_EQ(Saved(), kCoins);

  const int reward = SpinOut();
  EXPECT_TRUE(EffectIs("CoinReward"));
  EXPECT_THAT(analytics->design_events, Contains("dailyReward:coin_" + QString::number(reward)));
  EXPECT_EQ(Saved(), kCoins + reward);
  EXPECT_EQ(DayTaken(), DailyRewardHelper::Instance->TehranEndDayTimestamp);
  EXPECT_EQ(DayTaken(), EndOfTehranDay(standin::TehranTime(standin::UtcNow())));
  Wait(0.6);
  Shot("daily_wheel_prize");
  // Without a video to offer, the wheel leaves by itself.
  WaitForMenu("MainMenu");
  EXPECT_EQ(Now().coins, kCoins + reward);
  Wait(3);
  EXPECT_EQ(Saved(), kCoins + reward);

  // The same Tehran day, by the stand-in's clock.
  Start();
  Wait(2);
  EXPECT_EQ(Now().menu, "MainMenu");
  EXPECT_EQ(Saved(), kCoins + reward);

  // The next day, a spin to the left.
  GivenStartReply(QString(R"("ts":%1, "tehran_day_end":%2)")
                      .arg(DayTaken() + 60, 0, 'f', 0)
                      .arg(DayTaken() + kDay, 0, 'f', 0));
  const double today = DayTaken();
  Start();
  Flick(-300);
  EXPECT_LT(Wheel().Speed, 0);
  const int second_day = SpinOut();
  EXPECT_EQ(Saved(), kCoins + reward + second_day);
  EXPECT_EQ(DayTaken(), today + kDay);
  WaitForMenu("MainMenu");
}

TEST_F(DailyWheelTest, TheSpinButtonOrAFlickSpinsButADragTooSlowOnlyWaitsForTheNext) {
  GivenWheelDue();
  Start();
  Flick(4);
  EXPECT_EQ(Wheel().GetState(), State::kIdle);
  EXPECT_FALSE(Wheel().IsIdle()) << "No flick within 0.3 s of the last";
  Wait(0.35);
  EXPECT_TRUE(Wheel().IsIdle());
  EXPECT_EQ(Saved(), kCoins);

  Tap("OnSpinClick");
  EXPECT_EQ(Wheel().GetState(), State::kSpinning);
  const int reward = SpinOut();
  EXPECT_EQ(Saved(), kCoins + reward);
  WaitForMenu("MainMenu");
}

TEST_F(DailyWheelTest, LeavingBeforeASpinPaysNothingAndLeavesTheDayOpen) {
  GivenWheelDue();
  for (const char* leave : {"tap OnExitClick", "back"}) {
    SCOPED_TRACE(leave);
    Start();
    WaitForMenu("DailyRewardMenu");
    Play(leave);
    WaitForMenu("MainMenu");
    EXPECT_EQ(Saved(), kCoins);
    EXPECT_EQ(DayTaken(), 0);
  }
}

// Which way the start reply sets the second spin.
struct VideoCase {
  const char* ads;
  bool offered;
};

TEST_F(DailyWheelTest, ASecondSpinIsOfferedForAVideoOnlyWhenTheServerAllowsIt) {
  const VideoCase cases[] = {
      {R"({"adV":1, "adB":0, "stg":{"vid":{"dr":{"st":1}}}})", true},
      {R"({"adV":1, "adB":0, "stg":{"vid":{"dr":{"st":0}}}})", false},
      {R"({"adV":0, "adB":0, "stg":{"vid":{"dr":{"st":1}}}})", false},
      {R"({"adV":2, "adB":0, "stg":{"vid":{"dr":{"st":1}}}})", false},
      {"null", false},
      {"{}", true},  // The stand-in's own.
  };
  for (const VideoCase& video : cases) {
    SCOPED_TRACE(video.ads);
    GivenWheelDue();
    GivenStartReply(QString(R"("ads":%1)").arg(video.ads));
    Start();
    Flick();
    const int first = SpinOut();
    Wait(1.8);
    EXPECT_EQ(Now().menu, "DailyRewardMenu") << "The prize is shown for a while";
    if (!video.offered) {
      WaitForMenu("MainMenu");
      EXPECT_EQ(Saved(), kCoins + first);
      continue;
    }
    WaitForMenu("DailyRewardAdsMenu");
    Shot("daily_wheel_offer");
    Tap("OnOkClick");
    WaitUntil([&] { return CanTap("AdWatched"); }, "the end of the video");
    EXPECT_EQ(Now().menu, "DailyRewardAdsMenu") << "The offer waits under the video";
    Tap("AdWatched");
    // The video pays with the spin alone: no dialog of coins comes first.
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(Texts::Gardoone));
    Shot("daily_wheel_second_spin");
    Tap("OnOkClick");
    Flick(-300);
    const int second = SpinOut();
    EXPECT_EQ(Saved(), kCoins + first + second);
    Wait(2.5);
    EXPECT_EQ(Now().menu, "MainMenu") << "A second spin is the last";
    // Both spins stamp the same day, which then shows no wheel.
    EXPECT_EQ(DayTaken(), EndOfTehranDay(standin::TehranTime(standin::UtcNow())));
    Start();
    Wait(2);
    EXPECT_EQ(Now().menu, "MainMenu");
    EXPECT_EQ(Saved(), kCoins + first + second);
  }
}

// How the player may leave the offer, or its video, without a second spin.
struct DeclineCase {
  const char* what;
  Answer answer;
  const char* leave_by;  // Once the offer's button has asked for the video; nothing when no sheet.
  std::optional<Texts> error;
};

TEST_F(DailyWheelTest, DecliningTheSecondSpinOrTheVideoLeavesTheWheel) {
  const DeclineCase cases[] = {
      {"the offer declined", Answer::kFilled, nullptr, {}},
      {"the video left", Answer::kFilled, "AdClose", Texts::ADS_ViewVideoForGetCoin},
      {"no video", Answer::kNoFill, "", Texts::ADS_WaitAndTryAgain},
      {"no answer", Answer::kNoAnswer, "", Texts::ADS_WaitAndTryAgain},
  };
  for (const DeclineCase& decline : cases) {
    SCOPED_TRACE(decline.what);
    options.settings.AdNetworkAnswer =
        DesktopAdNetwork::AnswerNames()[static_cast<int>(decline.answer)];
    GivenWheelDue();
    GivenStartReply(R"("ads":{"adV":1, "adB":0, "stg":{"vid":{"dr":{"st":1}}}})");
    Start();
    Flick();
    const int reward = SpinOut();
    WaitForMenu("DailyRewardAdsMenu");
    if (!decline.leave_by) {
      Tap("OnCancelClick");
    } else {
      Tap("OnOkClick");
      if (decline.answer == Answer::kNoAnswer) {
        // The video is on its way: the offer waits for it.
        Play("back;wait 1");
        EXPECT_EQ(Now().menu, "DailyRewardAdsMenu");
      }
      if (*decline.leave_by) {
        WaitUntil([&] { return CanTap(decline.leave_by); }, "the video");
        Tap(decline.leave_by);
      }
      WaitForMenu("MessageMenu");
      EXPECT_EQ(DialogText(), Text(*decline.error));
      Tap("OnCancelClick");
    }
    WaitForMenu("MainMenu");
    EXPECT_FALSE(Runtime::Get().Clock().IsPaused());
    EXPECT_EQ(Saved(), kCoins + reward);
    // A video seen now is not for the wheel.
    VideoAds()->OnVideoSeenCallback.Raise();
    Wait(1);
    EXPECT_EQ(Now().menu, "MainMenu");
    EXPECT_EQ(Saved(), kCoins + reward);
  }
}

// What the start reply may say of the day's end, as JSON.
struct DayCase {
  const char* what;
  const char* day_end;
};

TEST_F(DailyWheelTest, ADayEndThatIsMissingWrongOrAbsurdBecomesTheEndOfTheTehranDay) {
  const DayCase cases[] = {
      {"missing", "null"},           {"the morning's now", "1742464800"},
      {"yesterday's", "1742428800"}, {"negative", "-5"},
      {"days away", "1743000000"},   {"absurd", "1e300"},
      {"a text", R"("1742515200")"}, {"a list", "[1742515200]"},
      {"an object", R"({}, "r":7)"},
  };
  const auto reply_at = [](double tehran_time, const char* day_end) {
    return QString(R"("ts":%1, "tehran_day_end":%2)").arg(tehran_time, 0, 'f', 0).arg(day_end);
  };
  for (const DayCase& day : cases) {
    SCOPED_TRACE(day.what);
    GivenWheelDue(kEndOfThatDay - kDay);
    GivenStartReply(reply_at(kTehranMorning, day.day_end));
    Start();
    EXPECT_EQ(DailyRewardHelper::Instance->TehranEndDayTimestamp, kEndOfThatDay);
    Flick();
    const int reward = SpinOut();
    EXPECT_EQ(Saved(), kCoins + reward);
    EXPECT_EQ(DayTaken(), kEndOfThatDay);
    WaitForMenu("MainMenu");
    // Not again that day, whatever the server says.
    GivenStartReply(reply_at(kTehranMorning + 3600, day.day_end));
    Start();
    Wait(2);
    EXPECT_EQ(Now().menu, "MainMenu");
    EXPECT_EQ(Saved(), kCoins + reward);
  }
}

TEST_F(DailyWheelTest, WithoutTheServersTimeThePhonesTehranDayCounts) {
  GivenWheelDue(kEndOfThatDay - kDay);
  const auto phone_at = [this](const QDateTime& utc) {
    before_scene = [utc](Platform&, standin::StandIn* stand_in) {
      stand_in->PatchStartReply(R"({"msg":[], "so":[], "ui":{"offers":null}, "ts":null,
          "tehran_day_end":null, "ads":{"stg":{"vid":{"dr":{"st":0}}}}})");
      Runtime::Get().Clock().SetUtcNow(utc);
    };
  };
  // 23:59 in Tehran, on the last day of the year.
  phone_at(QDateTime(QDate(2025, 3, 20), QTime(20, 29), Qt::UTC));
  Start();
  Flick();
  const int reward = SpinOut();
  EXPECT_EQ(DayTaken(), kEndOfThatDay);
  WaitForMenu("MainMenu");
  // Two minutes later it is Nowruz.
  phone_at(QDateTime(QDate(2025, 3, 20), QTime(20, 31), Qt::UTC));
  Start();
  Flick();
  const int nowruz = SpinOut();
  EXPECT_EQ(Saved(), kCoins + reward + nowruz);
  EXPECT_EQ(DayTaken(), kEndOfThatDay + kDay);
}

TEST_F(DailyWheelTest, AProfileMadeInThisRunGetsNoWheelUntilTheNextRun) {
  Start();
  Wait(2);
  EXPECT_NE(Now().menu, "DailyRewardMenu");
  EXPECT_TRUE(DailyRewardHelper::Instance->FirstStart);
}

}  // namespace
}  // namespace korvel
