/*
 * Plays every level of every season in order as a new player and checks after each one that the
 * wallet and the shown coins equal a sum kept by the test. The test body adds level and season
 * rewards and takes off hint prices, while the fixture adds the jar's rewards as extra words are
 * formed. Both change the same sum, so each payment must be booked before the next comparison.
 */
#include <set>

#include "board/tutorial/learn_manager.h"
#include "core/content/content.h"
#include "support/player_test.h"

namespace korvel {
namespace {

constexpr int kNewPlayersCoins = 280;
constexpr int kHintPrice = 45;
constexpr int kLevelsPerHint = 9;
constexpr int kExtraWordsPerLevel = 2;

// Keeps its own books, from the content alone, of what the player should own.
class WholeGameScenario : public PlayerTest {
 protected:
  void FindExtraWords() {
    std::vector<QString> words = SeasonExtras();
    std::ranges::copy(GlobalExtras(), std::back_inserter(words));
    int found = 0;
    for (const QString& word : words) {
      if (found == kExtraWordsPerLevel) return;
      // A word used in an earlier level is skipped without counting towards this level's two,
      // because the set lasts for the whole game.
      if (!used_words.insert(word).second) continue;
      ++found;
      PutInJar(word);
    }
  }

  void PutInJar(const QString& word) {
    Me().Form(word);
    const auto& ladder = info.ExtraWordLevels;
    // Past the ladder's end its last step is used again: with three steps, claims of 0, 1, 2 and 3
    // give steps 0, 1, 2 and 2. The ladder must not be empty, or size() - 1 would wrap around.
    const ExtraWordLevelStruct& step = ladder[std::min(claims, ladder.size() - 1)];
    if (++in_jar < step.WordCount) return;
    Me().GetThroughLesson();
    Me().ClaimJar();
    coins += step.Coin;
    in_jar = 0;
    ++claims;
  }

  GameInfoDatabase info;
  int coins = kNewPlayersCoins;
  std::set<QString> used_words;
  int in_jar = 0;
  std::size_t claims = 0;
};

TEST_F(WholeGameScenario, ANewPlayerEndsWithTheCoinsThatTheContentGives) {
  Start();
  info = LoadGameInfo();
  int level_number = 0;
  int points = 0;

  for (int season_id = 0; season_id < std::ssize(info.Seasons); ++season_id) {
    const SeasonDatabase season = LoadSeasonDatabase(season_id).value();
    for (int level_id = 0; level_id < std::ssize(season.Levels); ++level_id) {
      SCOPED_TRACE(testing::Message() << "level " << ++level_number);
      Me().OpenCurrentLevel();
      Me().GetThroughLesson();
      if (level_number % kLevelsPerHint == 0) {
        Me().BuyHint();
        coins -= kHintPrice;
      }
      // Pairs compare the season first and the level second, so level 0 of a later season counts
      // as after the starting level.
      if (std::pair(season_id, level_id) >=
          std::pair(info.ExtraWordSeasonId, info.ExtraWordStartLevelId)) {
        FindExtraWords();
      }
      Me().WinLevel();
      Me().LeaveVictory();

      coins += season.Levels[level_id].Coin;
      if (level_id + 1 == std::ssize(season.Levels)) coins += season.Coin;
      ASSERT_EQ(CurrentProfile().Wallet.Coin, coins);
      Wait(0.5);
      ASSERT_EQ(Now().coins, coins);
    }
    points += season.Point;
  }
  Wait(3);
  Shot("map_all_won");
  EXPECT_GT(claims, info.ExtraWordLevels.size()) << "The jar's last step should have repeated";

  Start();
  EXPECT_EQ(CurrentProfile().Wallet.Coin, coins);
  EXPECT_EQ(Now().coins, coins);
  EXPECT_EQ(Progress().Point, points);
  EXPECT_TRUE(GameManager::Instance->AllLevelsFinished());
  EXPECT_THAT(Progress().LearnedId, testing::ElementsAre(0, 1, 4, 2, 3));
  EXPECT_TRUE(Progress().ExtraWordLearned);
}

}  // namespace
}  // namespace korvel
