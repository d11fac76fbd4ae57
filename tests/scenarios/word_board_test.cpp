/*
 * Drives the main level's board with taps and swipes and checks both what the player sees and what
 * the profile holds. A test sets the frontier, the saved logs and any refused writes before
 * Start(), then opens a level and acts. A further Start() shows what was really saved. The wallet
 * in the profile and the coins on the screen are read separately, because they can differ while a
 * level's end plays.
 */
#include "core/profile/profile_helper.h"
#include "support/board_test.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MainLevelScenario : public BoardTest {
 protected:
  static LevelAddressClass Frontier() {
    return {CurrentProfile().Game.SeasonId, CurrentProfile().Game.LevelId};
  }
  static int Wallet() { return CurrentProfile().Wallet.Coin; }

  void FindEveryWord() {
    for (const QString& word : Now().words) Swipe(word);
  }
};

TEST_F(MainLevelScenario, AHalfDoneLevelWithAHintComesBackTheSameAfterARestart) {
  const struct {
    int season;
    int level;
    const char* shot;
  } levels[] = {
      {2, 6, "board_one_column"}, {4, 9, "board_two_columns"}, {7, 19, "board_three_columns"}};
  for (const auto& [season, level, shot] : levels) {
    UseDevice(shot);
    GivenFrontier(season, level);
    Start();
    OpenLevel(season, level);
    const std::vector<QString> words = Now().words;
    // The last word is found before the first, so the later check of the found list proves that
    // the order of finding is kept rather than the order of the rows.
    Swipe(words.back());
    Swipe(words[0]);
    Tap("Hint");  // At once, so the letters of that word do not show yet.
    Wait(3);
    const std::vector<QString> rows = ShownRows();
    EXPECT_EQ(rows[0], words[0]);
    // The hint goes to the first word not yet found and shows its first letter, so a word of four
    // letters reads as that letter and three dots.
    EXPECT_EQ(rows[1], words[1].left(1).leftJustified(words[1].size(), '.'));
    EXPECT_THAT(analytics->design_events, Contains("hint:level_" + QString::number(level + 1)));

    // With another seed, getting the same words again can only be due to the saved state, not to
    // the same random draw.
    options.runtime.seed = *options.runtime.seed + 1;
    Start();
    OpenLevel(season, level);
    EXPECT_EQ(Now().words, words);
    EXPECT_THAT(Now().found, ElementsAre(words.back(), words[0]));
    EXPECT_EQ(ShownRows(), rows);
    EXPECT_EQ(Now().coins, kStartingCoins - 45);
    Shot(shot);
  }
}

TEST_F(MainLevelScenario, ADesignIsDrawnOnceAndOnlyAtTheFrontier) {
  GivenFrontier(3, 5);
  Start();
  OpenLevel(3, 2);
  EXPECT_THAT(ProfileHelper::GetSeasonLog(3).LevelLogs, IsEmpty());
  OpenLevel(3, 5);
  // The levels before the frontier are filled up with 0, and the sixth entry is the design drawn
  // for level 5, which may be any.
  EXPECT_THAT(ProfileHelper::GetSeasonLog(3).LevelLogs, ElementsAre(0, 0, 0, 0, 0, testing::_));

  ProfileHelper::SaveSeasonLog(3, {.LevelLogs = {0, 0, 0, 0, 0, 1}});
  GameManager& game = *GameManager::Instance;
  game.LoadSeason(3);
  // The saved 1 stands for the second design. Each design has a single, different word, so the
  // board's word tells which one was taken.
  game.SelectedSeasonDb.Levels[5].Designs = {{.MainWord = "سر", .Words = {"سر"}},
                                             {.MainWord = "در", .Words = {"در"}}};
  MainLevel::StartNewLevel(5);
  EXPECT_THAT(Now().words, ElementsAre("در"));
}

TEST_F(MainLevelScenario, SavedIndicesOutsideTheLevelAreSkippedAndLeftAsTheyAre) {
  GivenFrontier(0, 4, [](Profile& profile) {
    profile.Game.MainWordLog = {{0, 4}, {-1, 99, 0, 0}};
    // Of these five pairs only {1, 1} names an existing word and letter, so the second row shows
    // just its second letter. The word log above holds 0 twice between two bad indices, and the
    // word still counts as found once.
    profile.Game.HintLog = {{0, 4}, {{-1, 0}, {99, 0}, {1, -1}, {1, 99}, {1, 1}}};
    ProfileHelper::SaveSeasonLog(0, {.LevelLogs = {0, 0, 0, 0, -7}});
  });
  Start();
  OpenLevel(0, 99);
  const std::vector<QString> words = Now().words;
  EXPECT_THAT(Now().found, ElementsAre(words[0]));
  EXPECT_EQ(ShownRows()[1].remove('.'), words[1].mid(1, 1));
  EXPECT_THAT(CurrentProfile().Game.MainWordLog.Log, ElementsAre(-1, 99, 0, 0));
  FindEveryWord();
  EXPECT_TRUE(Board().IsFinished());
}

TEST_F(MainLevelScenario, AHintNeedsItsWholePriceAndSomethingToReveal) {
  // 134 coins pay for two hints and leave 44, one short of the third, so the third tap brings up
  // the message.
  GivenFrontier(0, 1, [](Profile& profile) { profile.Wallet.Coin = 3 * 45 - 1; });
  Start();
  OpenLevel(0, 1, DesignClass{.MainWord = "اب", .Words = {"آب"}});
  Play("tap Hint; tap Hint; wait 1; tap Hint");
  EXPECT_THAT(ShownRows(), ElementsAre("آب"));
  EXPECT_EQ(Now().coins, 44);
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::NotEnoughCoin));
  Shot("board_no_coins");

  GivenFrontier(0, 1, [](Profile& profile) { profile.Wallet.Coin = 45; });
  Start();
  OpenLevel(0, 1, DesignClass{.MainWord = "اب", .Words = {"آب"}});
  Tap("Hint");
  // The same 45 coins buy nothing here and a hint in level 0 just below, so this tap fails for
  // want of a letter to reveal and not for want of coins. Exactly the price is enough.
  EXPECT_EQ(Wallet(), 45);
  OpenLevel(0, 0);
  Tap("Hint");
  EXPECT_EQ(Wallet(), 0);
}

TEST_F(MainLevelScenario, OnlyTheFrontierLevelPaysAndMovesOn) {
  GivenFrontier(1, 3);
  Start();
  OpenLevel(1, 2);
  FindEveryWord();
  EXPECT_EQ(Wallet(), kStartingCoins);
  EXPECT_EQ(Frontier(), (LevelAddressClass{1, 3}));
  EXPECT_THAT(CurrentProfile().Game.MainWordLog.Log, IsEmpty());

  OpenLevel(1, 3);
  FindEveryWord();
  const int paid = kStartingCoins + GameManager::Instance->SelectedSeasonDb.Levels[3].Coin;
  // Once the last word is found, none of these buttons may open anything. The screen still shows
  // the old sum at this point, and the restart below shows that the reward is in the saved wallet.
  Play("tap Hint; tap ShopBtn; tap SettingBtn; tap MakeSureExitDuringGame; back; wait 0.3");
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_FALSE(CanTap("AbandonBtn") || CanTap("BackSettingBtn"));
  EXPECT_EQ(Now().coins, kStartingCoins);
  WaitUntil([&] { return CanTap("BackFinishBtn"); });

  Start();
  EXPECT_EQ(Wallet(), paid);
  EXPECT_EQ(Frontier(), (LevelAddressClass{1, 4}));
  OpenLevel(1, 4);
  FindEveryWord();
  ASSERT_EQ(analytics->progressions.size(), 1);
  EXPECT_EQ(analytics->progressions[0].id, "Season_2");
  Start();
  EXPECT_EQ(Frontier(), (LevelAddressClass{2, 0}));
}

TEST_F(MainLevelScenario, ASeasonsEndIsSavedWholeOrNotAtAll) {
  GivenFrontier(0, 4);
  RefuseWritesOf("li");
  Start();
  OpenLevel(0, 4);
  FindEveryWord();
  Start();
  EXPECT_EQ(Frontier(), (LevelAddressClass{0, 4}));
  EXPECT_EQ(Wallet(), kStartingCoins);
  OpenLevel(0, 4);
  // The words before the last were saved as they were found. Only the last one is lost, since it
  // would have ended the level together with the refused write, so the player can find it again.
  EXPECT_EQ(Now().found.size(), Now().words.size() - 1);
}

TEST_F(MainLevelScenario, AHintIsSavedWithItsPriceOrNotAtAll) {
  GivenFrontier(0, 4);
  RefuseWritesOf("co");
  Start();
  OpenLevel(0, 4);
  Tap("Hint");
  Start();
  EXPECT_THAT(CurrentProfile().Game.HintLog.Log, IsEmpty());
}

TEST_F(MainLevelScenario, LeavingALevelIsAskedAboutAndLeadsToTheLevelSelect) {
  GivenFrontier(0, 3);
  Start();
  for (const char* button : {"PlayGameBtn", "SeasonClickBtn#0", "CallBtn#3"}) {
    Tap(button);
    Wait(2);
  }
  // The second back comes 0.2 seconds after the first and must not close the question that the
  // first one opened. A back after a full second does close it and returns to the board.
  Play("back; wait 0.2; back; wait 1");
  EXPECT_TRUE(CanTap("AbandonBtn"));
  EXPECT_FALSE(CanTap("Hint"));
  Shot("board_leave");
  Play("back; wait 1");
  EXPECT_TRUE(CanTap("Hint"));

  Play("tap MakeSureExitDuringGame; wait 1; tap AbandonBtn; wait 2; tap CallBtn#3; wait 2");
  EXPECT_TRUE(CanTap("Hint"));
}

TEST_F(MainLevelScenario, LevelsLeaveNothingBehind) {
  GivenFrontier(7, 19);
  Start();
  const auto objects_after_a_visit = [&] {
    OpenLevel(7, 19);
    LevelManager::Hide();
    Wait(0.1);
    return Board().findChildren<QObject*>().size();
  };
  // The first visit is the baseline, so objects that are built once and kept do not count as left
  // behind. A second visit must end with the same number.
  const qsizetype first = objects_after_a_visit();
  EXPECT_EQ(objects_after_a_visit(), first);
  EXPECT_FALSE(Board().OnHint.HasHandlers() || Board().OnLevelFinish.HasHandlers() ||
               Board().OnCheckExtraWord.HasHandlers());
}

}  // namespace
}  // namespace korvel
