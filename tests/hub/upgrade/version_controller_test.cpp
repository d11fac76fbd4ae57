/*
 * Starts the game on profiles of older versions and checks what the upgrade to 6.0 changes: the
 * learned ids, the design log of a season, the version stamp and a gift of coins. The version
 * stored in the profile selects the steps, and the new stamp keeps the gift from coming twice. The
 * last test goes through the screens with a whole save file of an early version.
 */
#include "hub/upgrade/version_controller.h"

#include <climits>

#include "core/game/game_manager.h"
#include "core/profile/profile_helper.h"
#include "support/files.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;

constexpr int kGift = 90;

class UpgradeTest : public GameTest {
 protected:
  void GivenOldProfile(const QString& version, const std::vector<int>& learned, int level = 5) {
    GivenProfile([&](Profile& profile) {
      profile = {};
      profile.ProfileVersion = version;
      profile.Game.SeasonId = 1;
      profile.Game.LevelId = level;
      profile.Game.LearnedId = learned;
      ProfileHelper::SaveSeasonLog(1, {.FoundSeasonExtraWordId = {}, .LevelLogs = {1, 0, 1}});
    });
  }

  // Loads from storage first, so the checks see what was saved and not what is merely in memory.
  static const Profile& Saved() {
    ProfileHelper::LoadProfile();
    return CurrentProfile();
  }

  // Unsorted, with 2 twice and stray 5 and 9; where the repair runs, {0, 1, 2} is left.
  const std::vector<int> cluttered_ = {0, 5, 2, 2, 9, 1};
};

TEST_F(UpgradeTest, TheOldVersionChoosesTheSteps) {
  struct Case {
    const char* version;
    std::vector<int> learned, learned_after, designs_after;
    int gift;
  };
  // Version 4.6 gets both repairs, 4.5.1 only that of the learned ids, and 4.7 neither, though all
  // three get the gift. A profile already at 6.0 is left as it is.
  const Case cases[] = {
      {"6.0", cluttered_, cluttered_, {1, 0, 1}, 0},
      {"4.6", cluttered_, {0, 1, 2}, {1, 0, 1, 0, 0, 0}, kGift},
      {"4.7", {4, 9, 9, 0, 0}, {4, 9, 9, 0, 0}, {1, 0, 1}, kGift},
      {"4.5.1", cluttered_, {0, 1, 2}, {1, 0, 1}, kGift},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.version);
    GivenOldProfile(test.version, test.learned);
    Start();
    EXPECT_EQ(Saved().ProfileVersion, "6.0");
    EXPECT_EQ(Saved().Game.LearnedId, test.learned_after);
    EXPECT_EQ(ProfileHelper::GetSeasonLog(1).LevelLogs, test.designs_after);
    EXPECT_EQ(Saved().Wallet.Coin, kStartingCoins + test.gift);
  }
}

TEST_F(UpgradeTest, AFailedStepIsReportedAndTheUpgradeStillEnds) {
  // The level INT_MAX makes a step fail. The ids stay cluttered, but the version is stamped, so
  // the upgrade does not come back on every start.
  GivenOldProfile("2.0", cluttered_, INT_MAX);
  Start();
  EXPECT_EQ(Saved().ProfileVersion, "6.0");
  EXPECT_EQ(Saved().Game.LearnedId, cluttered_);
  ASSERT_FALSE(analytics->errors.empty());
  EXPECT_TRUE(analytics->errors[0].message.startsWith("6.0 | DEV_REP CheckVersion:"));
}

TEST_F(UpgradeTest, ARestoredProfileGetsNoGift) {
  GivenOldProfile("5.0", {});
  before_scene = [](Platform&, standin::StandIn*) { GameManager::IgnoreUpgradeGift() = true; };
  Start();
  EXPECT_EQ(Saved().ProfileVersion, "6.0");
  EXPECT_EQ(Saved().Wallet.Coin, kStartingCoins);
}

TEST_F(UpgradeTest, TheStampIsNotSavedWithoutTheGift) {
  GivenOldProfile("5.0", {});
  // Version and coins have to be saved together. Were the stamp kept while the coins are rolled
  // back, the second start would find 6.0 and never pay.
  RefuseWritesOf("co", Refusal::kRollback);
  Start();
  Stop();
  AllowWritesOf("co");
  Start();
  EXPECT_EQ(Saved().Wallet.Coin, kStartingCoins + kGift);
}

TEST_F(UpgradeTest, APlayerOfAnEarlyVersionKeepsTheGameAndGetsTheGiftOnce) {
  WriteFile(options.runtime.data_dir + "/UserProfile.dat",
            ReadFile(BuildPath("fixtures/UserProfile.dat")));
  Start();
  WaitForMenu("MessageMenu");
  Shot("upgrade_gift");
  EXPECT_TRUE(DialogText().contains(Text(Texts::MsgMenu_GiftAdded)));
  // The save file holds 1375 coins.
  EXPECT_EQ(Now().coins, 1375 + kGift);

  Start();
  LeaveDailyWheel();
  EXPECT_EQ(Now().coins, 1375 + kGift);
  EXPECT_THAT(ProfileHelper::GetSeasonLog(2).LevelLogs, ElementsAre(0, 0, 0, 0, 0, 0, 0));

  Tap("PlayGameBtn");
  Wait(1.5);
  Tap("SeasonClickBtn#2");
  Wait(1.5);
  EXPECT_FALSE(CanTap("CallBtn#7"));
  Tap("CallBtn#6");
  WaitForMenu("LevelManager");
  Wait(3);
  EXPECT_EQ(GameManager::Instance->SelectedSeasonDb.SeasonId, 2);
  EXPECT_EQ(GameManager::Instance->SelectedLevelId, 6);
  const DriverReport board = Now();
  ASSERT_GE(board.words.size(), 3);
  // Words found on this level before the upgrade are still found after it.
  EXPECT_THAT(board.found, testing::UnorderedElementsAre(board.words[0], board.words[1]));
}

}  // namespace
}  // namespace korvel
