#include <chrono>

#include "online/lobby/match_result_menu.h"
#include "online/online_manager.h"
#include "online/round/online_level_manager_new.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// The online mode from the main menu through a match's first round and back to the match, against
// the stand-in's game server and room service, whose house player takes up a match that waits for
// an opponent.
class OnlineDuelScenario : public GameTest {
 protected:
  OnlineDuelScenario() {
    GivenProfile([](Profile& profile) {
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 5;
    });
  }
};

TEST_F(OnlineDuelScenario, ARandomOpponentIsFoundAndAfterTheFirstRoundTheMatchReopens) {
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

  // One word, and the round is ended by the player.
  Tap("OnOkClick");
  ASSERT_FALSE(Now().words.empty());
  Swipe(Now().words.front());
  Play("back");
  Tap("OnOkClick");
  WaitForMenu("VictoryPanelOnline");
  Play("back");

  // The home opens the match again, with the player's score of the round.
  WaitForMenu("MatchResultMenu");
  EXPECT_EQ(page.RoomId, room);
  WaitUntil([&] { return page.RoundSlots[0]->PlayerScore->Text() != ""; }, "the round's score");
  EXPECT_EQ(page.RoundSlots[0]->PlayerRoundLabel->Text(),
            LanguageManager::GetText(Texts::Online_Score));
  EXPECT_NE(page.PlayerScore->Text(), "0");
  Wait(1.1);
  Shot("online_match_after_round");
  Play("back");
  WaitForMenu("OnlineMenu");
  EXPECT_THAT(Now().buttons, testing::Contains("SelectGameBtn#0"));
}

}  // namespace
}  // namespace korvel
