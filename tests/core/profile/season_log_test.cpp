/*
 * Checks that SaveSeasonLog() files the log under season 1, which LoadSeason() opened, and leaves
 * the log of season 3, the one in the profile's SeasonId, empty.
 */
#include "core/game/game_manager.h"
#include "core/profile/profile_helper.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using SeasonLogTest = GameTest;

TEST_F(SeasonLogTest, IsSavedUnderTheOpenSeasonAndNotTheOneReached) {
  GivenProfile([](Profile& profile) { profile.Game.SeasonId = 3; });
  Start();
  ASSERT_TRUE(GameManager::Instance->LoadSeason(1));
  CurrentProfile().Game.CurSeasonLog.LevelLogs = {2};
  ProfileHelper::SaveSeasonLog();
  EXPECT_THAT(ProfileHelper::GetSeasonLog(1).LevelLogs, testing::ElementsAre(2));
  EXPECT_THAT(ProfileHelper::GetSeasonLog(3).LevelLogs, testing::IsEmpty());
}

}  // namespace

}  // namespace korvel
