/*
 * Plays levels as a user would and checks the jar that collects extra words: when words start to
 * count, that none counts twice, what a claim takes and pays, and what survives a restart. Each
 * test begins with StartWithJar, which sets the jar's count, its step and 100 coins, then plays
 * through the menus and compares the profile with the screen. The two differ on purpose during a
 * claim, since the profile is paid at once and the shown coins follow with the animation.
 */
#include "board/extra_words/extra_word_handler.h"
#include "board/extra_words/extra_word_menu.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class ExtraWordsTest : public PlayerTest {
 protected:
  void StartWithJar(int words, int step, int season_id = 5, int level_id = 0) {
    StartAt(season_id, level_id, [&](Profile& profile) {
      // With these lessons marked as learned, no tutorial gets in the way of the swipes.
      profile.Game.LearnedId = {0, 1, 2, 3, 4};
      profile.Game.ExtraWordLearned = true;
      profile.Game.FoundExtraWordCount = words;
      profile.Game.ExtraWordLevel = step;
      profile.Wallet.Coin = 100;
    });
    Wait(3);
  }

  static GameInfoDatabase& Info() { return GameManager::Instance->GameInfoDb; }
  static QString Counter() { return ExtraWordMenu::Instance->CounterLabel->Text(); }
};

TEST_F(ExtraWordsTest, CountFromTheirFirstLevelOn) {
  const struct {
    int season, level;
    bool active;
  } cases[] = {{1, 4, false}, {2, 3, false}, {2, 4, true}, {3, 0, true}};
  for (const auto& [season, level, active] : cases) {
    SCOPED_TRACE(testing::Message() << season << '/' << level);
    StartWithJar(0, 0, season, level);
    const QString word = Board().Words().Design().MainWord.left(1);
    // One letter of the level's own main word is made an extra word, so it can be formed on
    // whatever wheel the level has.
    GameManager::Instance->SelectedSeasonDb.ExtraWords = {word};
    Me().Form(word);
    EXPECT_EQ(CanTap("ExtraWordBtnClick"), active);
    EXPECT_EQ(Progress().FoundExtraWordCount, active ? 1 : 0);
  }
}

TEST_F(ExtraWordsTest, EachCountsOnceEvenAfterARestart) {
  StartWithJar(0, 0);
  const std::vector<QString> words{SeasonExtras().at(0), GlobalExtras().at(0)};
  for (int run = 0; run < 2; ++run) {
    for (const QString& word : words) Me().Form(word);
    // The second pass must add nothing, and neither must the second run, which starts from the
    // saved progress.
    for (const QString& word : words) Me().Form(word);
    EXPECT_EQ(Progress().FoundExtraWordCount, 2);
    Restart();
    Wait(3);
  }
}

TEST_F(ExtraWordsTest, AWordOfBothListsIsRecordedInBothAndCountedOnce) {
  StartWithJar(0, 0);
  const QString word = SeasonExtras().at(0);
  Info().GlobalExtraWord = {word};
  Me().Form(word);
  EXPECT_EQ(Progress().FoundExtraWordCount, 1);
  EXPECT_THAT(Progress().FoundGlobalExtraWordId, SizeIs(1));
  EXPECT_THAT(Progress().CurSeasonLog.FoundSeasonExtraWordId, SizeIs(1));
}

TEST_F(ExtraWordsTest, AClaimPaysAtOnceAndTheCounterFollowsTheFlight) {
  StartWithJar(7, 0);
  Play("tap ExtraWordBtnClick; wait 1");
  EXPECT_EQ(Counter(), "7/5");
  Shot("jar_full");

  // The first step takes 5 of the 7 words and pays 15 coins, leaving 2 towards the next step's 8.
  // Back is pressed while the coins fly and must not close the menu.
  Play("tap ClaimBtnClick; wait 0.5; back; wait 0.6");
  EXPECT_EQ(Now().menu, "ExtraWordMenu");
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 115);
  EXPECT_EQ(Now().coins, 100);
  EXPECT_EQ(Counter(), "2/8");
  EXPECT_THAT(analytics->design_events, Contains("extraWord:level_1"));
  Shot("jar_claim");

  Wait(2);
  EXPECT_EQ(Now().coins, 115);
  EXPECT_FALSE(CanTap("ClaimBtnClick"));
  Shot("jar_filling");
  Play("back; wait 0.1");
  // The closing animation is cut off midway, and the board must still be reached.
  Tween::KillAll();
  Wait(1);
  EXPECT_EQ(Now().menu, "LevelManager");
  Shot("board_after_claim");
}

TEST_F(ExtraWordsTest, LeavingBeforeTheCoinsLandStillCountsEveryClaim) {
  // Exactly enough for two claims: 5 words for 15 coins, then 8 for 20.
  StartWithJar(13, 0);
  Tap("ExtraWordBtnClick");
  Tap("ClaimBtnClick");
  Tap("ClaimBtnClick");
  Play("wait 1.4; back; wait 0.6");
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_EQ(Now().coins, 100 + 15 + 20);
}

TEST_F(ExtraWordsTest, ASavedStepOutsideTheLadderCountsAsTheNearest) {
  const struct {
    int step, coins, words_left, next_step;
  } cases[] = {{5, 150, 1, 5}, {99, 150, 1, 99}, {-3, 115, 21, 1}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.step);
    StartWithJar(26, expected.step);
    Me().ClaimJar();
    Start();
    EXPECT_EQ(CurrentProfile().Wallet.Coin, expected.coins);
    EXPECT_EQ(Progress().FoundExtraWordCount, expected.words_left);
    EXPECT_EQ(Progress().ExtraWordLevel, expected.next_step);
  }
}

TEST_F(ExtraWordsTest, AWordOrAClaimIsSavedWholeOrNotAtAll) {
  // Five words fill the first step, so the claim has something to pay. Each action also changes
  // the jar's count, and when that write is refused its other changes must not be saved either.
  StartWithJar(5, 0);
  RefuseWritesOf("fewc");  // The jar's count.
  Me().Form(SeasonExtras().at(0));
  Me().Form(GlobalExtras().at(0));
  Me().ClaimJar();

  Restart();
  EXPECT_THAT(Progress().CurSeasonLog.FoundSeasonExtraWordId, IsEmpty());
  EXPECT_THAT(Progress().FoundGlobalExtraWordId, IsEmpty());
  EXPECT_EQ(Progress().ExtraWordLevel, 0);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 100);
}

}  // namespace
}  // namespace korvel
