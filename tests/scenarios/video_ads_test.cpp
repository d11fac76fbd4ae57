// Rewarded videos at the end of a main level, played with the finger through the real scene, the
// stand-in's ads configuration and ad server, and the desktop's video sheet.

#include "core/chrome/ui_btn_handler.h"
#include "core/game/game_manager.h"
#include "core/profile/storage_manager.h"
#include "core/time/unix_time.h"
#include "engine/core/frame_clock.h"
#include "platform/desktop/desktop_ad_network.h"
#include "platform/platform.h"
#include "rewards/ads/video_ads_manager.h"
#include "support/map_test.h"

namespace korvel {
namespace {

using Answer = DesktopAdNetwork::Answer;
using testing::Contains;
using testing::Not;

constexpr int kSeason = 4;
constexpr int kReward = 35;  // base64 "MzU="

class VideoScenario : public MapTest {
 protected:
  // The end of a level pays kReward; `videos` lock it for `lock_seconds`.
  void ConfigureEndOfLevel(int videos, int lock_seconds) {
    before_scene = [=, this](Platform& platform, standin::StandIn* server) {
      if (!network_key.isEmpty()) {  // Another than the server knows.
        platform.ads = std::make_unique<DesktopAdNetwork>(
            DesktopAdNetwork::Options{.origin = QString::fromStdString(server->Origin()),
                                      .key = network_key,
                                      .answer = Answer::kFilled,
                                      .sheet_template = "AdSheet"});
      }
      server->PatchStartReply(
          QString(R"({"msg": [], "so": [], "ui": {"offers": null}, "ads": {"stg": {"vid": {"el":
          {"st": 1, "cnt": %1, "tf": %2, "id": "MzU="}}}}})")
              .arg(videos)
              .arg(lock_seconds)
              .toStdString());
    };
  }

  void Answering(Answer answer) {
    options.settings.AdNetworkAnswer = DesktopAdNetwork::AnswerNames()[static_cast<int>(answer)];
  }

  // From the level select to the victory panel, ready to continue.
  void Win(int level) {
    CallLevel(level);
    Wait(1.5);
    for (const QString& word : Now().words) Play("wait 1; swipe " + word);
    WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  }

  bool VideoOffered() const { return CanTap("OnVideoAdsClick"); }

  void WatchToTheEnd() {
    Tap("OnVideoAdsClick");
    WaitUntil([&] { return CanTap("AdWatched"); }, "the end of the video");
    Tap("AdWatched");
  }

  // A player with no video watched, at the level select of the season's first level.
  void OpenFirstLevel() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = kSeason;
      profile.Game.LevelId = 0;
      profile.Gift = {.LastDailyRewardTimestamp = profile.Gift.LastDailyRewardTimestamp};
    });
    Start();
    Tap("PlayGameBtn");
    Wait(1.5);
    Tap("SeasonClickBtn#" + QString::number(kSeason));
    Wait(1.5);
  }

  // The dialog the player sees, and the level select after it, where play goes on.
  void Dismiss(const QString& expected, const QString& button) {
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), expected);
    Tap(button);
    WaitForMenu("LevelMenu");
    EXPECT_FALSE(Runtime::Get().Clock().IsPaused());
  }

  void LeaveForNextLevel() {
    if (CanTap("BackFinishBtn")) Tap("BackFinishBtn");
    WaitForMenu("LevelMenu");
    Wait(3);
  }

  QString network_key;

  static int SavedCoins() { return StorageManager::DecodeInt(StorageManager::EnCoin).value(); }
  static const GiftLogClass& Gift() { return CurrentProfile().Gift; }
  static DesktopAdNetwork& Network() {
    return static_cast<DesktopAdNetwork&>(*Platform::Get().ads);
  }
};

// With 3 videos and a lock of 40 s: the first level's video, none at the second (half-way), the
// third's locks, none at the fourth, and the fifth, after the lock, offers one again.
TEST_F(VideoScenario, TheEndOfALevelPaysOnceCountsAndLocksUntilItsTimeIsUp) {
  constexpr int kLockSeconds = 40;
  ConfigureEndOfLevel(3, kLockSeconds);
  OpenFirstLevel();
  StandIn().RecordRequests();
  const auto backups = [&] {
    return StandIn().Requests("/users/app/v2/accounts/save-backup").size();
  };

  Win(0);
  ASSERT_TRUE(VideoOffered());
  Wait(1);
  Shot("victory_video");
  const int coins = SavedCoins();
  Tap("OnVideoAdsClick");
  WaitUntil([&] { return Network().IsShowing(); }, "the video");
  EXPECT_TRUE(Runtime::Get().Clock().IsPaused());
  EXPECT_FALSE(CanTap("AdWatched"));
  Wait(2);
  Shot("video_sheet");
  WaitUntil([&] { return CanTap("AdWatched"); }, "the end of the video");
  Shot("video_sheet_end");
  Tap("AdWatched");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), UiBtnHandler::GetGiftTxt(kReward));
  EXPECT_EQ(SavedCoins(), coins + kReward);
  EXPECT_EQ(Gift().WatchLevelVideoCount, 1);
  Tap("OnOkClick");
  WaitForMenu("LevelMenu");
  EXPECT_EQ(SavedCoins(), coins + kReward);
  EXPECT_EQ(Now().coins, SavedCoins());
  EXPECT_EQ(std::ranges::count(analytics->design_events, "adnet:v_s_seen:EndOfLevel:v6.0"), 1);
  EXPECT_EQ(backups(), 0) << "The video's pause is not the player's leaving";
  Play("pause; wait 0.5; resume");
  WaitForRequests();
  EXPECT_EQ(backups(), 1);
  Wait(3);

  Win(1);
  EXPECT_FALSE(VideoOffered()) << "half-way to the limit";
  EXPECT_EQ(Gift().WatchLevelVideoCount, 2);
  LeaveForNextLevel();

  Win(2);
  WatchToTheEnd();
  WaitForMenu("MessageMenu");
  const double locked_at = ConvertToUnixTimestamp(Runtime::Get().Clock().UtcNow());
  EXPECT_EQ(Gift().WatchLevelVideoCount, 0);
  EXPECT_EQ(Gift().UnlockLevelAdsTimestamp, Gift().LastSeenLevelAdsTimestamp + kLockSeconds);
  Tap("OnOkClick");
  LeaveForNextLevel();

  Win(3);
  EXPECT_FALSE(VideoOffered()) << "locked";
  LeaveForNextLevel();
  Wait(locked_at + kLockSeconds - ConvertToUnixTimestamp(Runtime::Get().Clock().UtcNow()) + 1);
  Win(4);
  EXPECT_TRUE(VideoOffered()) << "the lock is over";
  int level_coins = 0;
  for (int level = 1; level <= 4; ++level) {
    level_coins += GameManager::Instance->SelectedSeasonDb.Levels[level].Coin;
  }
  EXPECT_EQ(SavedCoins() - coins, 2 * kReward + level_coins);
}

// A store that refuses the coins of a video keeps its view too: no restart finds one without the
// other.
TEST_F(VideoScenario, AVideosViewAndItsCoinsAreSavedTogether) {
  ConfigureEndOfLevel(5, 60);
  for (const Refusal how : {Refusal::kAbort, Refusal::kFail, Refusal::kRollback}) {
    SCOPED_TRACE(static_cast<int>(how));
    OpenFirstLevel();
    Win(0);
    const int coins = SavedCoins();
    RefuseWritesOf(StorageManager::EnCoin, how);
    WatchToTheEnd();
    WaitUntil([&] { return Now().menu == "MessageMenu"; }, "a dialog");
    Stop();
    AllowWritesOf(StorageManager::EnCoin);
    Start();
    EXPECT_EQ(SavedCoins(), coins);
    EXPECT_EQ(Gift().WatchLevelVideoCount, 0);
    Stop();
  }
}

// However the ad network answers, the player ends on the level select with the game running, paid
// once or told why not.
TEST_F(VideoScenario, EveryAnswerOfTheAdNetworkLeadsOn) {
  struct Case {
    Answer answer;
    const char* leave_by;  // The sheet's button, or nothing when no sheet shows.
    std::optional<Texts> error;
    QString key = {};  // The game's, unless given.
  };
  const Case cases[] = {
      {Answer::kFilled, "AdWatched", {}},
      {Answer::kRewardAfterClose, "AdWatched", {}},
      {Answer::kFilled, "AdClose", Texts::ADS_ViewVideoForGetCoin},
      {Answer::kNoReward, "AdWatched", Texts::ADS_WaitAndTryAgain},
      {Answer::kShowFailure, "", Texts::ADS_WaitAndTryAgain},
      {Answer::kNoFill, "", Texts::ADS_WaitAndTryAgain},
      {Answer::kNoAnswer, "", Texts::ADS_WaitAndTryAgain},
      {Answer::kFilled, "", Texts::ADS_WaitAndTryAgain, "another-game-s-key"},
  };
  const QString key = options.settings.AdNetworkKey;
  ASSERT_FALSE(key.isEmpty());
  ConfigureEndOfLevel(5, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(DesktopAdNetwork::AnswerNames()[static_cast<int>(c.answer)].toStdString() + " " +
                 c.leave_by);
    Answering(c.answer);
    network_key = c.key;
    OpenFirstLevel();
    Win(0);
    const int coins = SavedCoins();
    Tap("OnVideoAdsClick");
    if (*c.leave_by) Tap(c.leave_by);
    Dismiss(c.error ? Text(*c.error) : UiBtnHandler::GetGiftTxt(kReward),
            c.error ? "OnCancelClick" : "OnOkClick");
    Wait(DesktopAdNetwork::kRewardAfterCloseSeconds + 1);
    const int paid = c.error ? 0 : kReward;
    EXPECT_EQ(SavedCoins(), coins + paid);
    EXPECT_EQ(Now().coins, coins + paid);
    EXPECT_EQ(Gift().WatchLevelVideoCount, c.error ? 0 : 1);
    EXPECT_FALSE(VideoAdsManager::Instance->AdsShowing || VideoAdsManager::Instance->AdsChecking);
    for (const QString& event : analytics->design_events) EXPECT_FALSE(event.contains(key));
    if (!c.key.isEmpty()) {
      EXPECT_THAT(analytics->design_events, Contains("adnet:v_r_onErr:the ad server re:v_6.0"));
    }
    Stop();
  }
}

// The request waits the built-in 6 s unless the configuration sets a sensible time, and an answer
// that comes after its request has given up is dropped, even while a newer request waits.
TEST_F(VideoScenario, AnAnswerTooLateIsDroppedEvenWhileANewerRequestWaits) {
  before_scene = [](Platform&, standin::StandIn* server) {
    server->PatchStartReply(
        R"({"msg": [], "so": [], "ui": {"offers": null}, "ads": {"adVT": -3}})");
  };
  Answering(Answer::kLateAnswer);
  OpenFirstLevel();
  Win(0);
  Tap("OnVideoAdsClick");
  Wait(5.9);
  EXPECT_NE(Now().menu, "MessageMenu");
  Wait(0.2);
  ASSERT_EQ(DialogText(), Text(Texts::ADS_WaitAndTryAgain));
  Wait(1);
  Tap("OnOkClick");  // Asks again, while the first answer is still on its way.
  const auto late = [&] {
    return std::ranges::count(analytics->design_events,
                              "adnet:v_r_lodChkingIgn:cancelByTimer:v_6.0");
  };
  WaitUntil([&] { return Now().menu == "MessageMenu"; }, "the second time-out");
  EXPECT_FALSE(Network().IsShowing());
  EXPECT_EQ(late(), 0) << "The first answer came while the second request waited: by its version";
  Tap("OnCancelClick");
  WaitForMenu("LevelMenu");
  Wait(DesktopAdNetwork::kLateAnswerSeconds);
  EXPECT_EQ(late(), 1) << "The second came after its time-out";
  EXPECT_FALSE(Network().IsShowing());
  EXPECT_FALSE(Runtime::Get().Clock().IsPaused());
}

}  // namespace
}  // namespace korvel
