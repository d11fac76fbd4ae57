#include "core/profile/storage_manager.h"
#include "core/text/format.h"
#include "modes/crossword/crossword_support.h"
#include "modes/crossword/crossy_character_stage.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/korvel_plus_main_menu.h"
#include "standin/crossy/season_bundles.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBundles[] = "/korvel/game/bundle/android/crossy/";
constexpr char kDefaultCharacter[] = "plus_vidazive";

// A player who has won the main level that opens the crossword plays it as a player does: from
// the main menu's button, through the home, on the stand-in's own designs, by swipes and taps.
class CrosswordJourney : public CrosswordTest {
 protected:
  // On the main map's level just past the one that opens the crossword (the fifth of the third
  // season), with the crossword's part after `edit`.
  void GivenPastTheUnlock(const std::function<void(CrossyProfileClass&)>& edit = {}) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = 2;
      profile.Game.LevelId = 5;
      if (edit) edit(profile.Part<CrossyProfileClass>());
    });
  }

  static KorvelPlusMainMenu& Home() { return KorvelPlusMainMenu::Get(); }
  static CrossyCharacterStage& Stage() { return *Home().CharacterStage; }
  static int SavedCoins() { return StorageManager::DecodeInt(StorageManager::EnCoin).value(); }
  bool Shows(const QString& shaped) const {
    return std::ranges::count(Now().texts, DrawnText(shaped)) > 0;
  }
  static QString Caption(int number, Texts text) {
    return QString::number(number) + LanguageManager::GetText(text);
  }
  std::size_t BundleRequests() { return StandIn().Requests(kBundles).size(); }

  // The main menu's crossword button, then the home once it has settled.
  void EnterFromMainMenu() {
    WaitForMenu("MainMenu");
    Tap("PlayOstadRuvikBtn");
    WaitForMenu("KorvelPlusMainMenu");
    SettleHome();
  }
  void SettleHome() {
    WaitUntil([] { return !Home().AnimationRun && !Stage().CloudChangeCharacter->Running(); },
              "the home at rest");
    Wait(2);
  }

  // The home's play button, and the level's entry past any lesson it opens with.
  void PressPlay() {
    Tap("PlayBtn");
    WaitUntil([&] { return CanTap("Hint") && CanTap("ShuffleChars"); }, "the level's entry");
    Wait(2);
    while (!DialogText().isEmpty()) {
      Tap("OnOkClick");
      Wait(0.5);
    }
  }

  // Makes the design's words that are still to find, then goes on from the finish popup.
  void FinishLevel() {
    for (const QString& word : Design().GetWords()) {
      if (CrossyLevelManager::Instance->IsCrossy &&
          std::ranges::count(Now().found, WordCharReplacer(word)) == 0) {
        Swipe(word);
      }
    }
    WaitForMenu("CrossyFinishLevelMenu");
    Tap("OnContinueClick");
    WaitForMenu("KorvelPlusMainMenu");
    SettleHome();
  }

  // Opens a ready chest, and waits until its coins have reached the counter.
  void Claim(const QString& chest) {
    Tap(chest);
    WaitUntil([] { return !Home().AnimationRun && Home().AddedCoin; }, "the claim's end");
  }
};

// The first season played whole pays its level chest and its first word chest, each once.
TEST_F(CrosswordJourney, TheFirstSeasonsChestsPayOnceEach) {
  GivenPastTheUnlock();
  Start();
  const int start = SavedCoins();
  WaitForMenu("MainMenu");
  ASSERT_EQ(Now().coins, start);
  EnterFromMainMenu();
  Shot("crossword_journey_home");
  EXPECT_TRUE(Shows(Format(LanguageManager::GetText(Texts::Level_Format), 1)));
  EXPECT_FALSE(Home().ReadyLevelReach);
  EXPECT_FALSE(Home().ReadyWordChest);

  constexpr int kHintsBought = 1;
  const int levels = CrossyGameInfoClass::LastLevelNumberOf(0);
  for (int level = 0; level < levels; ++level) {
    SCOPED_TRACE(level);
    PressPlay();
    EXPECT_EQ(Design().Id, standin::CrossyServer::Designs()[level]["Id"]);
    if (level == 2) {
      Tap("Hint");
      Wait(3);
    }
    FinishLevel();
    EXPECT_TRUE(Shows(Caption(level + 2, Texts::Level)));  // On the play button.
    EXPECT_EQ(Home().ReadyLevelReach, level + 1 == levels);
  }
  EXPECT_EQ(Crossy().Game.HintCountLog.GetValue(), kHintsBought);
  const int hints = kHintsBought * CrossyLevelManager::Instance->HintPrice;
  EXPECT_EQ(SavedCoins(), start - hints);
  const int counted = Crossy().FoundWordCount.GetValue();
  const CrossySeasonsClass& first = CrossyGameInfoClass::GetSeasonInfo(0);
  const CrossySeasonsClass& second = CrossyGameInfoClass::GetSeasonInfo(1);
  // Enough for one word chest, not for two.
  ASSERT_GE(counted, first.WordChestCount);
  ASSERT_LT(counted, first.WordChestCount + second.WordChestCount);
  ASSERT_TRUE(Home().ReadyWordChest);
  Shot("crossword_journey_chests_ready");

  Claim("ChestLevelReachBtn");
  EXPECT_EQ(Now().coins, start - hints + first.SeasonCoin);
  EXPECT_FALSE(Home().ReadyLevelReach);
  EXPECT_TRUE(Shows(Caption(CrossyGameInfoClass::LastLevelNumberOf(1) + 1, Texts::Level)));
  EXPECT_TRUE(Home().ReadyWordChest);
  Claim("ChestGhandonBtn");
  Wait(2);
  Shot("crossword_journey_chests_claimed");
  const int paid = start - hints + first.SeasonCoin + first.WordChestCoin;
  EXPECT_EQ(Now().coins, paid);
  EXPECT_EQ(SavedCoins(), paid);
  EXPECT_FALSE(Home().ReadyWordChest);
  EXPECT_TRUE(
      Shows(QString("%1/%2 ").arg(counted - first.WordChestCount).arg(second.WordChestCount) +
            LanguageManager::GetText(Texts::Words)));

  // Nothing pays again, however the player presses.
  Start();
  EXPECT_EQ(SavedCoins(), paid);
  EnterFromMainMenu();
  EXPECT_EQ(Now().coins, paid);
  EXPECT_FALSE(Home().ReadyLevelReach);
  EXPECT_FALSE(Home().ReadyWordChest);
  Play("tap ChestLevelReachBtn; tap ChestGhandonBtn; wait 8");
  EXPECT_EQ(Now().menu, "KorvelPlusMainMenu");
  EXPECT_EQ(Now().coins, paid);
  EXPECT_EQ(SavedCoins(), paid);
  EXPECT_EQ(Crossy().CurSeasonChestId.GetValue(), 1);
  EXPECT_EQ(Crossy().CurWordChestId.GetValue(), 1);
}

// The next season's first level, left half done, is met again after a restart as it was left.
TEST_F(CrosswordJourney, ALevelLeftHalfDoneComesBackAsItWasLeft) {
  const int next_season_first = CrossyGameInfoClass::LastLevelNumberOf(0) + 1;
  GivenPastTheUnlock([&](CrossyProfileClass& crossy) {
    crossy.CurLevelId = SafeInt(next_season_first - 1);
    crossy.CurSeasonId = SafeInt(1);
    crossy.CurSeasonChestId = SafeInt(1);
    crossy.CurWordChestId = SafeInt(1);
    crossy.FoundWordCount = SafeInt(8);
  });
  Start();
  StandIn().RecordRequests();
  const int start = SavedCoins();
  EnterFromMainMenu();
  const standin::Request first = StandIn().Requests(kScript).at(0);
  EXPECT_EQ(first.Field("lvlNm"), std::to_string(next_season_first));
  EXPECT_TRUE(
      std::ranges::none_of(first.fields, [](const auto& field) { return field.first == "dId"; }));
  PressPlay();
  const CrossyLevelDataModel design = Design();
  EXPECT_EQ(design.Id, standin::CrossyServer::Designs()[next_season_first - 1]["Id"]);
  const std::vector<QString> words = design.GetWords();
  ASSERT_GE(words.size(), 3u);

  Swipe(words[0]);
  Tap("Hint");
  Wait(3);
  Shot("crossword_journey_half_done");
  const std::vector<QString> rows = ShownRows();
  EXPECT_EQ(rows[0], Board().Words().Labels()[0]);
  ASSERT_EQ(Crossy().Game.HintLog.Log.size(), 1u);
  const DCHintWordLogClass hint = Crossy().Game.HintLog.Log[0];
  EXPECT_NE(hint.WordId, 0);
  EXPECT_NE(rows[hint.WordId].at(hint.Depth), '.');
  const int paid = start - CrossyLevelManager::Instance->HintPrice;
  EXPECT_EQ(Now().coins, paid);

  // Out through the leave-level popup to the home, and out of the game.
  Play("back; wait 1");
  Tap("AbandonBtn");
  WaitForMenu("KorvelPlusMainMenu");
  EXPECT_TRUE(Shows(Format(LanguageManager::GetText(Texts::Level_Format), next_season_first)));

  Start();
  StandIn().RecordRequests();
  EnterFromMainMenu();
  const standin::Request again = StandIn().Requests(kScript).at(0);
  EXPECT_EQ(again.Field("lvlNm"), std::to_string(next_season_first));
  EXPECT_EQ(again.Field("dId"), std::to_string(design.Id));
  PressPlay();
  EXPECT_EQ(Design().Id, design.Id);
  EXPECT_THAT(Now().found, ElementsAre(WordCharReplacer(words[0])));
  EXPECT_EQ(ShownRows(), rows);
  EXPECT_EQ(Now().coins, paid);
  Shot("crossword_journey_half_done_again");

  // The rest finishes it, counting each word made once.
  FinishLevel();
  EXPECT_EQ(Crossy().FoundWordCount.GetValue(), 8 + static_cast<int>(words.size()));
  EXPECT_EQ(Crossy().CurLevelId.GetValue(), next_season_first);
  EXPECT_EQ(Crossy().CurDesignId, -1);
  EXPECT_THAT(Crossy().Game.HintLog.Log, IsEmpty());
  EXPECT_EQ(SavedCoins(), paid);
}

// Each season's master comes from the stand-in's bundle once, stands on the home with its own
// background, and is kept for the next run.
TEST_F(CrosswordJourney, ANewSeasonsMasterIsDownloadedOnceAndShownOnTheHome) {
  const int last_of_second = CrossyGameInfoClass::LastLevelNumberOf(1);
  GivenPastTheUnlock([&](CrossyProfileClass& crossy) {
    crossy.CurLevelId = SafeInt(last_of_second - 1);
    crossy.CurSeasonId = SafeInt(1);
    crossy.CurSeasonChestId = SafeInt(1);
    crossy.CurWordChestId = SafeInt(1);
  });
  Start();
  StandIn().RecordRequests();
  const auto season_bundle = [](int season) {
    return QString::fromStdString(standin::SeasonBundle(season).value().name);
  };
  const auto shows_master_of = [&](int season) {
    const QString name = season_bundle(season);
    return Stage().CurBundleName() == name && Stage().Character() &&
           Stage().BackGroundMenu->Source().startsWith("mounted:crossy/" + name + "-");
  };

  // The season's master downloads behind the packaged one, which stands meanwhile.
  EnterFromMainMenu();
  EXPECT_EQ(Stage().CurBundleName(), kDefaultCharacter);
  WaitUntil([&] { return BundleRequests() == 1; }, "the season's bundle");
  PressPlay();
  EXPECT_EQ(CrossyLevelManager::Instance->GetCurBackground().name,
            "crossword/backgrounds/" + CrossyGameInfoClass::GetSeasonBack(1));
  FinishLevel();
  EXPECT_EQ(Crossy().CurSeasonId.GetValue(), 2);
  EXPECT_TRUE(shows_master_of(1));
  EXPECT_TRUE(Home().ReadyLevelReach);
  Shot("crossword_journey_season_1_master");

  // The next season's first level names its own master: it downloads on the first showing, and
  // is introduced under the cloud on the next.
  Play("back");
  EnterFromMainMenu();
  EXPECT_EQ(StandIn().Requests(kScript).back().Field("lvlNm"), std::to_string(last_of_second + 1));
  WaitUntil([&] { return BundleRequests() == 2; }, "the next season's bundle");
  Wait(1);
  EXPECT_FALSE(shows_master_of(2));
  Play("back");
  WaitForMenu("MainMenu");
  Tap("PlayOstadRuvikBtn");
  WaitForMenu("KorvelPlusMainMenu");
  WaitUntil([&] { return shows_master_of(2); }, "the next season's master");
  EXPECT_TRUE(Stage().CloudChangeCharacter->Running());
  SettleHome();
  Wait(2);
  Shot("crossword_journey_season_master");
  EXPECT_FALSE(Stage().CloudChangeCharacter->Running());
  EXPECT_THAT(Crossy().DownloadedBundleName, ElementsAre(season_bundle(1), season_bundle(2)));
  EXPECT_TRUE(CanTap("PlayBtn"));
  EXPECT_TRUE(CanTap("ChestLevelReachBtn"));
  EXPECT_EQ(BundleRequests(), 2u);

  // The next run finds it kept.
  Start();
  StandIn().RecordRequests();
  EnterFromMainMenu();
  EXPECT_TRUE(shows_master_of(2));
  EXPECT_FALSE(Stage().CloudChangeCharacter->Running());
  Shot("crossword_journey_season_master_kept");
  PressPlay();
  EXPECT_EQ(CrossyLevelManager::Instance->GetCurBackground().name,
            "crossword/backgrounds/" + CrossyGameInfoClass::GetSeasonBack(2));
  EXPECT_EQ(BundleRequests(), 0u);
}

}  // namespace
}  // namespace korvel
