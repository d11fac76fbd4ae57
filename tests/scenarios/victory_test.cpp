/*
 * Plays levels to their end and follows what comes next: the victory panel, the coins flying to
 * the counter, a season's award and the way on to the next level, season or page. Rewards are
 * saved when the level is won, while the counter and the hat catch up as the player continues, so
 * the scenarios compare saved and shown values separately. Win expects an open level select, and
 * LeaveAward expects the award that FinishSeason leads to.
 */
#include "board/level/level_manager.h"
#include "board/map/map_data.h"
#include "board/map/map_handler.h"
#include "board/victory/season_award_panel.h"
#include "board/victory/victory_panel.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/game/game_manager.h"
#include "core/menus/menu_manager.h"
#include "core/profile/storage_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/frame_clock.h"
#include "support/map_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kStartCoins = 280;

class VictoryScenario : public MapTest {
 protected:
  // From the level select to the victory panel's first frame.
  void Win(int level) {
    CallLevel(level);
    Wait(2);
    // Swiping every word of the board completes the level.
    for (const QString& word : Now().words) Play("wait 1; swipe " + word);
    WaitUntil([&] { return CanTap("BackFinishBtn"); }, "the victory panel");
  }

  void FinishSeason(int season, int last_level) {
    OpenLevelsAt(season, last_level);
    Win(last_level);
    Tap("BackFinishBtn");
  }

  void LeaveAward() {
    // The award has two steps, the chest and then the score with the hat, and each needs its own
    // tap.
    Tap("ContinueHandelBtn");
    Tap("ContinueHandelBtn");
  }

  static const SeasonDatabase& Season() { return GameManager::Instance->SelectedSeasonDb; }
  static SeasonAwardPanel& Award() { return SeasonAwardPanel::Get(); }
};

TEST_F(VictoryScenario, TheCounterTakesALevelsCoinsOnceWheneverThePlayerContinues) {
  OpenLevelsAt(4, 1);
  const int depth = MenuManager::Instance->Depth();
  int level = 1;
  int coins = kStartCoins;
  // The level won in one round makes the next one current, so the three rounds play indices 1, 2
  // and 3.
  for (const double patience : {0.0, 1.0, 3.5}) {  // Before, during and after the flight.
    SCOPED_TRACE(patience);
    Win(level);
    // The seasons before this one hold 5 + 5 + 10 + 15 = 35 levels, so index 1 is shown as 37.
    EXPECT_EQ(Board().AnimationAnduiHandler->victory->levelText->Text().toInt(), 36 + level);
    EXPECT_EQ(Now().coins, coins);
    // Adds the coins of the level just won and then moves on to the next index, which the checks
    // below rely on.
    coins += Season().Levels[level++].Coin;
    Wait(patience);
    if (patience == 1) Shot("victory");
    // Continuing settles the counter at once, even if the coins have not landed. The back key 0.5
    // s later must not break off the move to the next level.
    Play("tap BackFinishBtn; wait 0.5; back");
    EXPECT_EQ(Now().coins, coins);
    EXPECT_THAT(Buttons("CallBtn"), IsEmpty());
    EXPECT_EQ(CurrentLevelNumber(), "");
    Wait(3);
    EXPECT_EQ(CurrentLevelNumber(), QString::number(36 + level));
    EXPECT_EQ(Now().coins, coins);
  }
  // Three victories must not leave menus piled up on the stack.
  EXPECT_EQ(MenuManager::Instance->Depth(), depth);
  Play("back; wait 1.1; back; wait 1.5");
  EXPECT_EQ(Now().menu, "MainMenu");
}

TEST_F(VictoryScenario, AReplayedLevelPaysAndUnlocksNothing) {
  OpenLevelsAt(4, 1);
  // Level 1 is the current one, so winning level 0 is a replay: no coins, and no third button
  // afterwards.
  Win(0);
  Wait(1);
  Shot("victory_replay");
  Play("wait 3; tap BackFinishBtn; wait 1.5");
  EXPECT_EQ(Now().coins, kStartCoins);
  EXPECT_THAT(Buttons("CallBtn"), ElementsAre("CallBtn#0", "CallBtn#1"));
}

TEST_F(VictoryScenario, ASeasonsAwardIsPaidAtOnceAndPresentedAfterwards) {
  OpenLevelsAt(2, 9);
  Win(9);
  const int coins = kStartCoins + Season().Levels[9].Coin + Season().Coin;
  // The store holds the level's and the season's coins before the panel is even left, so quitting
  // here would lose neither.
  EXPECT_EQ(StorageManager::DecodeInt(StorageManager::EnCoin), coins);
  EXPECT_EQ(StorageManager::DecodeInt(StorageManager::EnPoint), Season().Point);
  EXPECT_EQ(StorageManager::DecodeInt(StorageManager::EnLevel), 1);

  Play("tap BackFinishBtn; wait 0.7; back");
  Shot("award_chest");
  EXPECT_FALSE(MapHandler::Get().CurrentMapData->isVisible()) << "its pictures stay given back";
  // The counter leaves out the season's coins until the chest has been passed.
  EXPECT_EQ(Now().coins, coins - Season().Coin);
  Wait(0.8);
  Shot("award_chest_open");
  Play("wait 2; tap ContinueHandelBtn; wait 1");
  EXPECT_EQ(Now().coins, coins);
  EXPECT_EQ(Award().HatSprite->Source(), "Hat/Hat_0");
  Wait(2);
  // Continuing stays blocked while the score is still being presented; a second later the new hat
  // has replaced the old one.
  EXPECT_FALSE(CanTap("ContinueHandelBtn"));
  Wait(1);
  EXPECT_EQ(Award().HatSprite->Source(), "Hat/Hat_1");
  EXPECT_EQ(Award().ScoreAmount->Text().toInt(), Season().Point);
  Shot("award_new_hat");

  Play("tap ContinueHandelBtn; wait 0.5; back; wait 1.8");
  Shot("map_new_season");
  Wait(2);
  EXPECT_EQ(CentredSeason(), 3);
  EXPECT_TRUE(CanTap("SeasonClickBtn#3"));
}

TEST_F(VictoryScenario, ThePagesLastSeasonOpensTheGate) {
  FinishSeason(3, 14);
  LeaveAward();
  EXPECT_EQ(CurrentProfile().Game.Level, 0);
  // This award leaves the player's level at 0, so the hat does not change.
  EXPECT_EQ(Award().HatSprite->Source(), "Hat/Hat_0");
  Wait(1.1);
  // The gate opens some time after the map returns: still shut after 1.1 s, open a second later.
  EXPECT_FALSE(CanTap("NextMapBtn"));
  Wait(1);
  Shot("map_gate_open");
  Play("tap NextMapBtn; tap SeasonClickBtn#4");
}

TEST_F(VictoryScenario, SharingAnAwardLeadsOnToTheNextSeason) {
  FinishSeason(2, 9);
  // The order is the player's path: past the chest, share, close the sheet, confirm. The tap on
  // season 3 then proves that the map is within reach.
  for (const char* button :
       {"ContinueHandelBtn", "ShareBtnClick", "CloseShareSheet", "OnOkClick"}) {
    Tap(button);
  }
  Tap("SeasonClickBtn#3");
  EXPECT_THAT(analytics->design_events, testing::Contains("invite:endOfSeason"));
}

TEST_F(VictoryScenario, TheLastSeasonHasItsAwardAndLeadsNowhere) {
  FinishSeason(7, 19);
  LeaveAward();
  // There is no eighth index to move to, so the last season remains the one last seen.
  EXPECT_EQ(CurrentProfile().Game.LastSeenSeasonId, 7);
  Tap("NextMapBtn");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::MH_LevelsFinished));
  Shot("all_levels_finished");
  Tap("OnOkClick");

  // The same gate gives a different text once this flag is set.
  GameManager::Instance->IsExpire = true;
  Tap("NextMapBtn");
  EXPECT_EQ(DialogText(), Text(Texts::MH_LevelsFinishedX));
}

TEST_F(VictoryScenario, SavedValuesOutsideTheContentStillLeadOn) {
  GivenProfile([](Profile& profile) { profile.Game.Level = 99; });
  OpenLevelsAt(5, 99);
  // Level 99 is taken as the season's last, index 14, so winning that one finishes the season.
  Win(14);
  Tap("BackFinishBtn");
  LeaveAward();
  // Level 99 has no hat picture. The sprite stays empty, and the award must still let the player
  // through.
  EXPECT_TRUE(Award().HatSprite->GetSprite().IsNull());
  Tap("SeasonClickBtn#6");
}

TEST_F(VictoryScenario, StoppingEveryTweenLeavesEverythingWithinReach) {
  OpenLevelsAt(4, 13);
  Win(13);
  const QObject stopper;
  // Killing all tweens at the end of every frame keeps animations from playing out, so the menus
  // must reach their final state without them. The stopper object identifies the handler for its
  // removal.
  Runtime::Get().Clock().OnFrameEnd.Add(&stopper, [] { Tween::KillAll(); });
  Play("tap BackFinishBtn; wait 1.5");
  // Winning index 13 makes 14 current, so all 15 levels, 0 to 14, can be tapped.
  EXPECT_EQ(Buttons("CallBtn").size(), 15);
  Play("back; wait 1.1; drag -200; wait 1; drag 200; wait 1; tap SeasonClickBtn#4; wait 1.5");
  EXPECT_EQ(Buttons("CallBtn").size(), 15);

  // Tweens run normally while the last level is played and are stopped again for the award.
  Runtime::Get().Clock().OnFrameEnd.RemoveAll(&stopper);
  Win(14);
  Runtime::Get().Clock().OnFrameEnd.Add(&stopper, [] { Tween::KillAll(); });
  Tap("BackFinishBtn");
  LeaveAward();
  Wait(3.5);
  EXPECT_EQ(CentredSeason(), 5);
  EXPECT_TRUE(CanTap("SeasonClickBtn#5"));
  // With the coin flight cut off, the counter must still end on the saved amount.
  EXPECT_EQ(Now().coins, CurrentProfile().Wallet.Coin);
}

}  // namespace
}  // namespace korvel
