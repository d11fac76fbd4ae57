#include <chrono>

#include "online/lobby/match_result_menu.h"
#include "online/online_manager.h"
#include "online/round/online_level_manager_new.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// The online mode from the main menu to a match's first round, against the stand-in's game server
// and room service, whose house player takes up a match that waits for an opponent.
class OnlineDuelScenario : public GameTest {
 protected:
  OnlineDuelScenario() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 5;
    });
  }
};

TEST_F(OnlineDuelScenario, ARandomOpponentIsFoundAndThePlayerStartsTheFirstRound) {
  Start();
  StandIn().SetHousePlayerDelay(100ms);
  Tap("OnlinePlayBtn");
  WaitForMenu("OnlineMenu");
  EXPECT_EQ(Now().gems, OnlineManager::Instance->Gem());

  Tap("FindMatchBtn");
  WaitForMenu("MatchMakeMenu");
  Tap("RandomMatchBtn");
  WaitForMenu("MatchResultMenu");
  const MatchResultMenu& page = *MatchResultMenu::Instance;
  const QString room = page.RoomId;
  ASSERT_FALSE(room.isEmpty());
  WaitUntil([&] { return page.OpponentId != ""; }, "the opponent");
  Wait(1.1);
  Shot("online_match_found");

  Tap("PlayBtn");
  WaitUntil([&] { return OnlineLevelManagerNew::Instance->RoomId == room; }, "the round");
  const std::optional<MatchInfo> match = OnlineManager::Instance->GetMatchInfo(room);
  ASSERT_TRUE(match);
  EXPECT_TRUE(match->GetPlayer()->round_started);

  // The search and the choices are gone; the home lists the match as the player's turn.
  Play("back");
  WaitForMenu("OnlineMenu");
  EXPECT_THAT(Now().buttons, testing::Contains("SelectGameBtn#0"));
}

}  // namespace
}  // namespace korvel
