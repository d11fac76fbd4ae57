#include "core/profile/soomla_access.h"
#include "modes/crossword/crossword_support.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_rules.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kStartingCoins = 280;

class CrosswordScenario : public CrosswordTest {
 protected:
  // Makes the design's words that are still to find, in the design's order.
  void FindTheRest() {
    for (const QString& word : Design().GetWords()) {
      if (CrossyLevelManager::Instance->IsCrossy && std::ranges::count(Now().found, word) == 0 &&
          std::ranges::count(Now().found, WordCharReplacer(word)) == 0) {
        Swipe(word);
      }
    }
  }
};

TEST_F(CrosswordScenario, AHalfDoneLevelComesBackWithItsDesignAfterARestart) {
  GivenCrossword([](CrossyProfileClass& crossy) {
    crossy.CurLevelId = SafeInt(6);
    crossy.CurSeasonId = SafeInt(1);
    crossy.FoundWordCount = SafeInt(4);
  });
  Start();
  OpenLevel();
  const CrossyLevelDataModel design = Design();
  const std::vector<QString> words = design.GetWords();
  ASSERT_GE(words.size(), 3u);
  EXPECT_TRUE(CanTap("ExtraWordBtn"));  // From the second season on.

  Swipe(words[1]);
  Swipe(design.ExWords[0]);
  Swipe(design.ExWords[0]);  // Twice in a season counts once.
  Tap("ExtraWordBtn");
  Wait(0.5);
  Shot("crossword_extra_word_count");
  EXPECT_THAT(Now().texts, Contains(DrawnText("1")));
  Tap("Hint");
  Wait(3);
  Shot("crossword_half_done");
  EXPECT_THAT(Now().found, ElementsAre(WordCharReplacer(words[1])));
  EXPECT_EQ(Now().coins, kStartingCoins - LevelManager::HintPrice);
  EXPECT_EQ(Crossy().Game.Log, std::vector<int>{1});
  EXPECT_EQ(Crossy().Game.FoundWordCount.GetValue(), 2);
  EXPECT_EQ(Crossy().Game.FoundExWordCount.GetValue(), 1);
  ASSERT_EQ(Crossy().Game.HintLog.Log.size(), 1u);
  const int hinted = Crossy().Game.HintLog.Log[0].WordId;
  EXPECT_NE(hinted, 1);
  EXPECT_THAT(analytics->design_events,
              Contains("crossy:hint:level_7:design_" + QString::number(design.Id)));
  const std::vector<QString> rows = ShownRows();
  EXPECT_EQ(rows[1], Board().Words().Labels()[1]);
  EXPECT_NE(rows[hinted].at(Crossy().Game.HintLog.Log[0].Depth), '.');

  Start();
  StandIn().RecordRequests();
  OpenLevel();
  EXPECT_EQ(StandIn().Requests(kScript).at(0).Field("dId"), std::to_string(design.Id));
  EXPECT_EQ(Design().Id, design.Id);
  EXPECT_THAT(Now().found, ElementsAre(WordCharReplacer(words[1])));
  EXPECT_EQ(ShownRows(), rows);

  FindTheRest();
  Wait(2);
  // The level counted every word made and the one extra word.
  EXPECT_EQ(Crossy().FoundWordCount.GetValue(), 4 + static_cast<int>(words.size()) + 1);
  EXPECT_EQ(Crossy().CurLevelId.GetValue(), 7);
  EXPECT_EQ(Crossy().CurDesignId, -1);
  EXPECT_THAT(Crossy().Game.Log, IsEmpty());
  EXPECT_THAT(Crossy().Game.HintLog.Log, IsEmpty());
  EXPECT_EQ(Crossy().Game.FoundWordCount.GetValue(), 0);
  EXPECT_FALSE(CrossyManager::Instance->CrossyInfo->DesignModel);
  EXPECT_TRUE(Board().IsFinished());
}

// Five levels end the first season: its level chest is ready, and so is the first word chest.
TEST_F(CrosswordScenario, TheFirstSeasonOpensBothChests) {
  GivenCrossword([](CrossyProfileClass& crossy) { crossy.Game.ExtraWordKorvelPlusLearn = false; });
  Start();
  for (int level = 0; level < CrossyGameInfoClass::LastLevelNumberOf(0); ++level) {
    SCOPED_TRACE(level);
    OpenLevel();
    EXPECT_EQ(CrossyLevelManager::Instance->GetCurBackground().name,
              "crossword/backgrounds/Panjere");
    EXPECT_FALSE(CanTap("ExtraWordBtn"));
    if (level == 0) {
      EXPECT_EQ(DialogText(), Text(Texts::LEARN_ShuffleLevels));
      Tap("OnOkClick");
      Wait(0.5);
      Shot("crossword_first_level");
      // An extra word counts in the first season too, and brings its lesson.
      Swipe(Design().ExWords[0]);
      Wait(2);
      EXPECT_EQ(DialogText(), Text(Texts::LEARN_ExtraHelp));
      Tap("OnOkClick");
      Wait(0.5);
    }
    FindTheRest();
    Wait(2);
  }
  EXPECT_EQ(Crossy().CurSeasonId.GetValue(), 1);
  EXPECT_EQ(Crossy().CurLevelId.GetValue(), 5);
  EXPECT_TRUE(Crossy().Game.ExtraWordKorvelPlusLearn);
  EXPECT_THAT(Crossy().Game.CurSeasonLog.FoundSeasonExtraWord, IsEmpty());
  EXPECT_THAT(analytics->design_events, Contains("crossy:fnshSeasonNm:season_1"));
  EXPECT_TRUE(CrossyManager::Instance->LevelChestIsClaimable());
  EXPECT_TRUE(CrossyManager::Instance->WordChestIsClaimable());
}

TEST_F(CrosswordScenario, GridsOfEverySizeFitTheBoard) {
  const std::vector<std::pair<int, const char*>> levels = {
      {1, "crossword_small_grid"}, {20, "crossword_medium_grid"}, {38, "crossword_large_grid"}};
  for (const auto& [level_id, shot] : levels) {
    const int level = level_id;
    UseDevice(shot);
    GivenCrossword([level](CrossyProfileClass& crossy) {
      crossy.CurLevelId = SafeInt(level);
      crossy.CurSeasonId = SafeInt(CrossyGameInfoClass::SeasonOfLevelNumber(level + 1));
    });
    Start();
    OpenLevel();
    Swipe(Design().GetWords()[0]);
    Wait(2);
    Shot(shot);
    // Every tile lies in the answer frame, and tiles of two cells never overlap.
    const QRectF frame =
        Board().AnswerSection->mapRectToScene(QRectF(QPointF(), Board().AnswerSection->size()));
    std::vector<QRectF> cells;
    for (const TileRow& row : Board().Rows()) {
      for (const Tile* tile : row) {
        const QRectF cell = tile->mapRectToScene(QRectF(QPointF(), tile->size()));
        EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(cell)) << shot;
        if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
      }
    }
    for (std::size_t a = 0; a < cells.size(); ++a)
      for (std::size_t b = a + 1; b < cells.size(); ++b)
        EXPECT_FALSE(cells[a].adjusted(1, 1, -1, -1).intersects(cells[b])) << shot;
  }
}

// Three words on one wheel, the second of which lies wholly on the third.
constexpr char kCrossedDesign[] = R"({"Id": 77, "word": "ابر",
  "Options": {"PlayVoice": false, "FirstShuffle": "ربا", "Pattern": {"TableSize": {"x": 3, "y": 3}}},
  "Words": [{"word": "بار", "Pattern": {"Direction": 0, "Position": {"x": 0, "y": 0}}},
            {"word": "آب", "Pattern": {"Direction": 1, "Position": {"x": 0, "y": 1}}},
            {"word": "ابر", "Pattern": {"Direction": 1, "Position": {"x": 0, "y": 1}}}],
  "ExWords": ["با", "آبر"]})";

TEST_F(CrosswordScenario, AWordThatCrossingWordsFillIsFoundWithThemAndCountsForNothing) {
  GivenCrossword([](CrossyProfileClass& crossy) { crossy.CurLevelId = SafeInt(3); });
  Start();
  StandIn().Answer(kScript, DesignReply(kCrossedDesign), 1);
  OpenLevel();
  Swipe("بار");
  Swipe("بار");  // Again: nothing more.
  EXPECT_EQ(Crossy().Game.FoundWordCount.GetValue(), 1);
  EXPECT_FALSE(Board().IsFinished());
  Swipe("ابر");
  Wait(2);
  EXPECT_THAT(Board().Words().FoundAnswers(), ElementsAre("بار", "ابر", "اب"));
  EXPECT_TRUE(Board().IsFinished());
  // The level counted the two words made.
  EXPECT_EQ(Crossy().FoundWordCount.GetValue(), 2);
  EXPECT_EQ(Crossy().CurLevelId.GetValue(), 4);
}

TEST_F(CrosswordScenario, HintsCostTheModesPriceAndComeBackAfterARestart) {
  GivenCrossword([](CrossyProfileClass& crossy) { crossy.CurLevelId = SafeInt(3); });
  Start();
  StandIn().Answer(kScript, DesignReply(kCrossedDesign), 1);
  OpenLevel();
  const int price = CrossyLevelManager::Instance->HintPrice;
  ASSERT_EQ(price, LevelManager::HintPrice);
  SoomlaAccess::SetCoin(CurrentProfile().Wallet.Coin - (price - 1), /*update_label=*/true,
                        /*add=*/false);
  Tap("Hint");
  Wait(0.5);
  EXPECT_EQ(DialogText(), Text(Texts::NotEnoughCoin));
  EXPECT_EQ(CurrentProfile().Wallet.Coin, price - 1);
  EXPECT_THAT(Crossy().Game.HintLog.Log, IsEmpty());
  Tap("OnCancelClick");

  SoomlaAccess::SetCoin(2 * price + 1, /*update_label=*/true, /*add=*/true);
  Tap("Hint");
  Tap("Hint");
  Wait(3);
  // The longest word first, letter by letter, in one entry.
  ASSERT_EQ(Crossy().Game.HintLog.Log.size(), 1u);
  EXPECT_EQ(Crossy().Game.HintLog.Log[0].WordId, 2);
  EXPECT_EQ(Crossy().Game.HintLog.Log[0].Depth, 1);
  EXPECT_EQ(Crossy().Game.HintCountLog.GetValue(), 2);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, price);
  const std::vector<QString> rows = ShownRows();
  EXPECT_EQ(rows[2], "اب.");

  Start();
  StandIn().Answer(kScript, DesignReply(kCrossedDesign), 1);  // The stand-in's table lacks it.
  OpenLevel();
  EXPECT_EQ(ShownRows(), rows);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, price);
  // Three more letters are hidden; once they show, a hint takes nothing.
  SoomlaAccess::SetCoin(3 * price, /*update_label=*/true, /*add=*/true);
  for (int press = 0; press < 3; ++press) Tap("Hint");
  Wait(3);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, price);
  EXPECT_EQ(ShownRows(), (std::vector<QString>{"بار", "اب", "ابر"}));
  Tap("Hint");
  Wait(1);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, price);
  EXPECT_TRUE(DialogText().isEmpty());
}

TEST_F(CrosswordScenario, SavedIndexesOutsideTheDesignAreSkipped) {
  const int id = standin::CrossyServer::Designs()[3]["Id"];
  GivenCrossword([id](CrossyProfileClass& crossy) {
    crossy.CurLevelId = SafeInt(3);
    crossy.CurDesignId = id;
    crossy.Game.Log = {-1, 99, 0, 0};
    crossy.Game.HintLog.Log = {{.WordId = -1, .Depth = 0},
                               {.WordId = 99, .Depth = 0},
                               {.WordId = 1, .Depth = -1},
                               {.WordId = 0, .Depth = 1},
                               {.WordId = 2, .Depth = 99}};
  });
  Start();
  OpenLevel();
  const std::vector<QString> words = Design().GetWords();
  EXPECT_THAT(Now().found, ElementsAre(WordCharReplacer(words[0])));
  const std::vector<QString> rows = ShownRows();
  EXPECT_EQ(rows[0], Board().Words().Labels()[0]);
  EXPECT_EQ(rows[2], Board().Words().Labels()[2]);  // A depth beyond the word shows it all.
  // Finding the rest ends the level once, whatever the log held.
  FindTheRest();
  Wait(2);
  EXPECT_EQ(Crossy().CurLevelId.GetValue(), 4);
}

// The largest grid that the smallest window still shows readably is played; one larger is not.
TEST_F(CrosswordScenario, TheLargestReadableGridIsPlayedAndALargerOneRefused) {
  // A word in each corner of an n by n grid.
  const auto corners = [](int n) {
    standin::Json design = {{"Id", 777}, {"word", "کتاب"}, {"ExWords", standin::Json::array()}};
    design["Options"] = standin::Json{{"PlayVoice", false},
                                      {"FirstShuffle", "تکبا"},
                                      {"Pattern", {{"TableSize", {{"x", n}, {"y", n}}}}}};
    const auto word = [](const char* text, int direction, int row, int column) {
      return standin::Json{
          {"word", text},
          {"Pattern", {{"Direction", direction}, {"Position", {{"x", row}, {"y", column}}}}}};
    };
    design["Words"] = {word("کتاب", 0, 0, 0), word("تاب", 0, n - 1, n - 3),
                       word("باک", 1, 2, n - 1), word("آب", 1, n - 2, 0)};
    return design.dump();
  };
  GivenCrossword();
  Start();
  StandIn().Answer(kScript, DesignReply(corners(kLargestReadableGrid + 1)), 1);
  EXPECT_EQ(Fetch(), std::nullopt);
  EXPECT_EQ(DialogText(), Text(Texts::AnErrorOccurred));
  Tap("OnCancelClick");
  Wait(0.5);

  StandIn().Answer(kScript, DesignReply(corners(kLargestReadableGrid)), 1);
  OpenLevel();
  if (Now().menu == "MessageMenu") Tap("OnOkClick");  // The mode's welcome.
  Swipe("کتاب");
  Swipe("تاب");
  Wait(1.5);
  Shot("crossword_largest_grid");
  EXPECT_THAT(Now().found, ElementsAre("کتاب", "تاب"));
}

}  // namespace
}  // namespace korvel
