#include <set>

#include "account/invitations/invite_message_menu.h"
#include "core/coins/coins_ingame_panel.h"
#include "core/profile/profile.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "driver/driver.h"
#include "engine/scene/transform.h"
#include "modes/crossword/collecting_effect.h"
#include "modes/crossword/crossy_finish_level_menu.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/korvel_plus_main_menu.h"
#include "support/game_test.h"

namespace korvel {
namespace {

constexpr double kFlightLands = 1.3 + 2.1 + 2 + 0.3;  // From the claim, with time to spare.

// The crossword's home over the main menu of a player who has opened the mode, with a level
// already fetched, so that nothing asks a server.
class CrosswordHomeScenario : public GameTest {
 protected:
  void OpenHome(const std::function<void(CrossyProfileClass&)>& edit = {}) {
    GivenProfile([&](Profile& profile) {
      profile.Game.SeasonId = profile.Game.LastSeenSeasonId = 3;
      profile.Game.LevelId = 0;
      if (edit) edit(profile.Part<CrossyProfileClass>());
    });
    Start();
    WaitForMenu("MainMenu");
    CrossyManager::Instance->CrossyInfo =
        CrossyResponseClass{.DesignModel = CrossyLevelDataModel{.Id = 7, .word = "سنگ"}, .Ds = "x"};
    KorvelPlusMainMenu::ShowThroughCloud();
    WaitForMenu("KorvelPlusMainMenu");
    Wait(1);
  }

  static KorvelPlusMainMenu& Home() { return KorvelPlusMainMenu::Get(); }
  static CrossyProfileClass& Crossword() { return CurrentProfile().Part<CrossyProfileClass>(); }
  static int SavedCoins() { return StorageManager::DecodeInt(StorageManager::EnCoin).value(); }
  bool Shows(const QString& shaped) const {
    return std::ranges::count(Now().texts, DrawnText(shaped)) > 0;
  }
  static QString Caption(int number, Texts text) {
    return QString::number(number) + LanguageManager::GetText(text);
  }
  static QString WordChest(int found, int needed) {
    return QString("%1/%2 ").arg(found).arg(needed) + LanguageManager::GetText(Texts::Words);
  }

  // The items that take off while the clock runs that long.
  std::set<const CollectingAnimation*> ItemsFlying(double seconds) {
    std::set<const CollectingAnimation*> flown;
    for (double t = 0; t < seconds; t += 0.05) {
      for (const CollectingAnimation* item : Home().CollectEffect->Pool()) {
        if (item->IsRunning()) flown.insert(item);
      }
      Wait(0.05);
    }
    return flown;
  }

  // As the end of a level: the home has made way for the board, which the popup covers.
  void FinishLevel(int in_level, int previous, int extra) {
    KorvelPlusMainMenu::Hide();
    CrossyFinishLevelMenu::ShowAfterLevel(in_level, previous, extra);
    WaitForMenu("CrossyFinishLevelMenu");
  }

  static void SetWordChest(CrossyProfileClass& crossword, int found, int row) {
    crossword.FoundWordCount = SafeInt(found);
    crossword.CurWordChestId = SafeInt(row);
  }
};

// What the home shows is read from the saved crossword progress each time.
TEST_F(CrosswordHomeScenario, TheHomeShowsTheNextLevelAndEachChestIdleOrReady) {
  const struct {
    const char* shot;
    int level_id, season, season_chests, found, row;
    bool level_ready, word_ready;
    QString chest_text;
  } cases[] = {
      {"crossword_home_idle", 3, 0, 0, 3, 0, false, false, Caption(6, Texts::Level)},
      {"crossword_home_ready", 17, 2, 1, 15, 1, true, true, Caption(26, Texts::Level)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    OpenHome([&](CrossyProfileClass& crossword) {
      crossword.CurLevelId = SafeInt(c.level_id);
      crossword.CurSeasonId = SafeInt(c.season);
      crossword.CurSeasonChestId = SafeInt(c.season_chests);
      SetWordChest(crossword, c.found, c.row);
    });
    Shot(c.shot);
    EXPECT_TRUE(Shows(Format(LanguageManager::GetText(Texts::Level_Format), c.level_id + 1)));
    // A ready chest shows what it waited for no more.
    EXPECT_EQ(Shows(c.chest_text), !c.level_ready);
    EXPECT_EQ(Shows(WordChest(c.found, CrossyGameInfoClass::GetSeasonInfo(c.row).WordChestCount)),
              !c.word_ready);
    EXPECT_EQ(Home().ReadyLevelReach, c.level_ready);
    EXPECT_EQ(Home().ReadyWordChest, c.word_ready);
    EXPECT_EQ(Home().ReadyClaimLevelChestObject->isVisible(), c.level_ready);
    EXPECT_EQ(Home().NotReadClaimWordChestObject->isVisible(), !c.word_ready);
    // A chest that is not ready takes no claim.
    const int coins = SavedCoins();
    if (!c.word_ready) Tap("ChestGhandonBtn");
    Wait(1);
    EXPECT_EQ(SavedCoins(), coins);
    EXPECT_FALSE(Home().AnimationRun);
    Stop();
  }
}

// The claims below pay through the crossword manager's chest rules.

TEST_F(CrosswordHomeScenario, AWordChestClaimCarriesTheSurplusOverAndOffersTheNextAtOnce) {
  const struct {
    int found;
    bool again;
    int left, needed;
  } cases[] = {{30, false, 16, 20}, {36, true, 22, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    OpenHome([&](CrossyProfileClass& crossword) { SetWordChest(crossword, c.found, 1); });
    const int shown = Now().coins;
    const int saved = SavedCoins();
    Tap("ChestGhandonBtn");
    EXPECT_EQ(SavedCoins(), saved + 40) << "paid at once";
    EXPECT_TRUE(Home().AnimationRun);
    Wait(1.3 + 1.8 + 1 + 0.2);  // The chest has closed.
    EXPECT_EQ(Home().ReadyWordChest, c.again);
    if (!c.again) EXPECT_TRUE(Shows(WordChest(c.left, c.needed)));
    EXPECT_EQ(Crossword().FoundWordCount.GetValue(), c.left);
    EXPECT_LT(Now().coins, shown + 40) << "still on its way";
    Wait(kFlightLands);
    EXPECT_EQ(Now().coins, shown + 40);
    EXPECT_FALSE(Home().AnimationRun);
    Stop();
  }
}

TEST_F(CrosswordHomeScenario, ASecondSeasonsChestWaitsBehindTheFirst) {
  OpenHome([](CrossyProfileClass& crossword) {
    crossword.CurSeasonId = SafeInt(2);
    crossword.CurLevelId = SafeInt(15);
  });
  const int saved = SavedCoins();
  ASSERT_TRUE(Home().ReadyLevelReach);
  Tap("ChestLevelReachBtn");
  Wait(1.3 + 0.9);
  Shot("crossword_claim");
  EXPECT_TRUE(Home().CoinGetObject->IsFlying());
  Wait(0.9 + 1 + 0.2);
  EXPECT_TRUE(Home().ReadyLevelReach) << "the second season's";
  Tap("ChestLevelReachBtn");  // Skips what is left of the first.
  Wait(10);
  EXPECT_EQ(SavedCoins(), saved + 50 + 60);
  EXPECT_EQ(Now().coins, saved + 50 + 60);
  EXPECT_FALSE(Home().ReadyLevelReach);
  EXPECT_TRUE(Shows(Caption(26, Texts::Level)));
}

// The counter lags the wallet by coins of the test's own, so that any second payment shows.
TEST_F(CrosswordHomeScenario, CoinsOfAClaimReachTheCounterOnceHoweverItEnds) {
  constexpr int kLag = 100;
  const auto claim_then = [&](const std::function<void()>& cut_short) {
    OpenHome([](CrossyProfileClass& crossword) { SetWordChest(crossword, 7, 0); });
    CoinsIngamePanel::Instance->QuicklyAdd(-kLag);
    const int shown = Now().coins;
    Tap("ChestGhandonBtn");
    cut_short();
    Wait(8);
    EXPECT_EQ(CoinsIngamePanel::Instance->CoinAmount, shown + 30);
    Stop();
  };
  {
    SCOPED_TRACE("back during the flight that a skip started");
    claim_then([&] {
      Wait(0.5);
      Tap("PlayBtn");  // Before the coins have taken off: the skip sends them.
      Wait(0.5);
      if (Now().menu != "KorvelPlusMainMenu") return;  // The level started over the home.
      EXPECT_TRUE(Home().CoinGetObject->IsFlying());
      Play("back");
      EXPECT_TRUE(Home().AddedCoin);
    });
  }
  {
    SCOPED_TRACE("the home hidden while the chest opens");
    claim_then([&] {
      Wait(0.5);
      KorvelPlusMainMenu::Hide();
    });
  }
}

// Before any claim the coins are on the counter: skipping a return from a level sends none.
TEST_F(CrosswordHomeScenario, ReturningFromALevelFliesItsNewWordsIntoTheWordChest) {
  const struct {
    int new_words;
    std::size_t items;
  } cases[] = {{12, 10}, {0, 0}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.new_words);
    OpenHome([&](CrossyProfileClass& crossword) {
      crossword.CurLevelId = SafeInt(4);
      SetWordChest(crossword, 2 + c.new_words, 0);
    });
    FinishLevel(c.new_words, 2, 0);
    Wait(1);
    const int coins = Now().coins;
    Tap("OnContinueClick");
    EXPECT_EQ(Now().menu, "KorvelPlusMainMenu");
    EXPECT_TRUE(Home().AnimationRun);
    EXPECT_TRUE(Shows(Format(LanguageManager::GetText(Texts::Level_Format), 4)));
    EXPECT_EQ(Home().WordGetText->Text(), '+' + QString::number(c.new_words));
    EXPECT_EQ(ItemsFlying(4).size(), c.items);
    EXPECT_TRUE(Shows(Caption(5, Texts::Level)));
    const int needed = CrossyGameInfoClass::GetSeasonInfo(0).WordChestCount;
    EXPECT_EQ(Home().ReadyWordChest, 2 + c.new_words >= needed);
    if (2 + c.new_words < needed) EXPECT_TRUE(Shows(WordChest(2 + c.new_words, needed)));
    EXPECT_FALSE(Home().AnimationRun);
    EXPECT_EQ(Now().coins, coins);
    Stop();
  }
}

// Straight from the fanfare, which no button's click has cut short, the home lets it end first.
TEST_F(CrosswordHomeScenario, AReturnDuringTheFinishFanfareWaitsForItsEnd) {
  for (const bool fanfare : {true, false}) {
    SCOPED_TRACE(fanfare);
    OpenHome([](CrossyProfileClass& crossword) { SetWordChest(crossword, 5, 0); });
    FinishLevel(3, 2, 0);
    if (!fanfare) PlayEffect(SoundEnum::Click);
    CrossyFinishLevelMenu::Get().GoBackToCrossyMenu();
    EXPECT_TRUE(ItemsFlying(fanfare ? 2.1 : 0.3).empty() == fanfare);
    EXPECT_EQ(ItemsFlying(1).size(), 3u);
    Stop();
  }
}

TEST_F(CrosswordHomeScenario, ASkippedReturnFliesNoCoinsAndShowsWhereItWasGoing) {
  OpenHome([](CrossyProfileClass& crossword) { crossword.CurLevelId = SafeInt(4); });
  FinishLevel(3, 0, 1);
  Tap("OnContinueClick");
  Wait(0.3);
  const int coins = Now().coins;
  Tap("PlayBtn");
  Wait(0.1);
  EXPECT_FALSE(Home().CoinGetObject->IsFlying());
  EXPECT_FALSE(Home().AnimationRun);
  Wait(5);
  EXPECT_EQ(Now().coins, coins);
}

// The items fly on the fixed step into the chest; a second call hides them and starts the pool
// over from its first item.
TEST_F(CrosswordHomeScenario, TheCollectingEffectRestartsItsPoolAndLandsOnTheChest) {
  OpenHome();
  CollectingEffectController& effect = *Home().CollectEffect;
  const auto flying = [&] {
    return std::ranges::count_if(effect.Pool(), &CollectingAnimation::IsRunning);
  };
  effect.EmissionRate = 0;
  effect.CollectItem(5);
  Wait(0.3);
  EXPECT_EQ(flying(), 5);
  effect.CollectItem(2);
  EXPECT_EQ(flying(), 1);
  EXPECT_TRUE(effect.Pool()[0]->IsRunning());
  const QPointF chest = WorldPosition(Home().GhandonChest);
  double closest = 1e9;
  for (int frame = 0; frame < 100 && effect.Pool()[0]->IsRunning(); ++frame) {
    closest = std::min(closest, QLineF(WorldPosition(effect.Pool()[0]), chest).length());
    Wait(0.02);
  }
  EXPECT_LT(closest, 0.05) << "world units";
  Wait(0.1);  // The second, a frame behind.
  EXPECT_EQ(flying(), 0);
}

class CrosswordFinishScenario : public CrosswordHomeScenario {};

TEST_F(CrosswordFinishScenario, ThePopupCountsTheLevelsWordsAndOnlyItsButtonsLeadOn) {
  OpenHome([](CrossyProfileClass& crossword) { crossword.CurLevelId = SafeInt(12); });
  FinishLevel(9, 0, 2);
  Wait(1);
  Shot("crossword_finish");
  EXPECT_TRUE(Shows(Caption(12, Texts::EndLevel)));
  EXPECT_TRUE(Shows(Caption(9, Texts::WordsCount)));
  EXPECT_TRUE(Shows(Caption(2, Texts::ExtraWords) + "   " + Caption(7, Texts::MainWords)));
  Play("back; wait 1");
  EXPECT_EQ(Now().menu, "CrossyFinishLevelMenu");
  Tap("OnContinueClick");
  EXPECT_EQ(Now().menu, "KorvelPlusMainMenu");
  EXPECT_TRUE(Shows(Format(LanguageManager::GetText(Texts::Level_Format), 12)));
  Wait(3);
  EXPECT_TRUE(Shows(Caption(13, Texts::Level)));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The levels that bring a new master ask first, once, for an invitation.
TEST_F(CrosswordHomeScenario, ANewMastersFirstLevelAsksForAnInvitationOnceEvenIfThePlayerLeaves) {
  const auto press_play_at = [&](int level_id) {
    OpenHome([&](CrossyProfileClass& crossword) { crossword.CurLevelId = SafeInt(level_id); });
    Tap("PlayBtn");
    Wait(1);
    return Now().menu;
  };
  EXPECT_EQ(press_play_at(64), "InviteMessageMenu");
  EXPECT_TRUE(InviteMessageMenu::Instance->Message->Text().contains(
      Fa::faConvert(LanguageManager::GetText(Texts::Ruvik_Santoor))));
  Shot("crossword_invitation");
  Stop();  // Gone from the game with the popup still up.
  EXPECT_NE(press_play_at(64), "InviteMessageMenu");
  EXPECT_THAT(Crossword().InLevelPromtLog, testing::ElementsAre(64));
  Stop();
  EXPECT_NE(press_play_at(65), "InviteMessageMenu");
  Stop();

  // Sharing from it leads on, as its cancel does.
  EXPECT_EQ(press_play_at(9), "InviteMessageMenu");
  Tap("OnOkClick");
  Tap("CloseShareSheet");
  WaitForMenu("MessageMenu");
  Tap("OnOkClick");
  Wait(1);
  EXPECT_NE(Now().menu, "InviteMessageMenu");
  EXPECT_NE(Now().menu, "MessageMenu");
  EXPECT_THAT(Crossword().InLevelPromtLog, testing::ElementsAre(64, 9));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The end of a crossword level offers a video of its own placement; watched or not, the player
// goes back to the home just as with the continue button.
TEST_F(CrosswordFinishScenario, AVideoWatchedOrFailedLeadsBackToTheHome) {
  for (const char* answer : {"Filled", "NoFill"}) {
    SCOPED_TRACE(answer);
    options.settings.AdNetworkAnswer = answer;
    OpenHome([](CrossyProfileClass& crossword) { crossword.CurLevelId = SafeInt(12); });
    FinishLevel(9, 0, 2);
    Wait(1);
    const int coins = SavedCoins();
    const int views = CurrentProfile().Gift.Video_CrossyEndOfLevelLog.WatchLevelVideoCount;
    Tap("OnVideoAdClick");
    if (QString(answer) == "Filled") Tap("AdWatched");
    WaitForMenu("MessageMenu");
    Tap(QString(answer) == "Filled" ? "OnOkClick" : "OnCancelClick");
    Wait(2);
    EXPECT_EQ(Now().menu, "KorvelPlusMainMenu");
    EXPECT_GE(SavedCoins(), coins + (QString(answer) == "Filled" ? 1 : 0));
    EXPECT_EQ(CurrentProfile().Gift.Video_CrossyEndOfLevelLog.WatchLevelVideoCount,
              views + (QString(answer) == "Filled" ? 1 : 0));
    Stop();
  }
}

}  // namespace
}  // namespace korvel
