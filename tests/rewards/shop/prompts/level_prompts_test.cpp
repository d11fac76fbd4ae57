/*
 * Plays the prompts that come up when a level is pressed in the level select: a request to rate
 * the game, or a one-time coin pack. Each test moves the player to a chosen level, answers the
 * prompt and follows it to the level itself, checking coins, the log of prompts shown and the menu
 * on top. A prompt is logged when it is shown, whatever the answer, and the log is what stops it
 * from coming twice. The packs are read from the catalogue in use, so damaged cached catalogues
 * are tried as well.
 */
#include "core/chrome/ui_btn_handler.h"
#include "core/menus/menu_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "rewards/shop/offers/offer_menu.h"
#include "rewards/shop/prompts/start_level_alarm_manager.h"
#include "rewards/shop/shop.h"
#include "rewards/shop/store_catalog_repository.h"
#include "support/map_test.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kStorePage[] = "https://store.example.com/app/com.Quelltarrow.Korvel";

class LevelPrompts : public MapTest {
 protected:
  // Presses the level's button in the level select of its season.
  void PressLevel(int season, int level) {
    OpenLevelsAt(season, level);
    Tap("CallBtn#" + QString::number(level));
    Wait(1);
  }

  static int Coins() { return CurrentProfile().Wallet.Coin; }
  static const RateLogClass& Log() { return CurrentProfile().RateLog; }
  // Puts the text into the form in which labels draw it, because the texts read from the screen
  // are in that form.
  static QString Drawn(const QString& text) { return DrawnText(Fa::faConvert(text)); }
  // The lines of the pack at that position of the catalogue in use.
  static std::vector<QString> PackLines(int position) {
    // Uses at(), so a catalogue with too few packs fails loudly here.
    const StoreItemClass& pack = StoreCatalogRepository::catalog().oneTimeOffer.at(position);
    return {Drawn("بسته " + QString::number(pack.value) + " سکه"),
            Drawn("فقط " + PriceText(pack.price) + " تومان")};
  }
  static int PackCoins(int position) {
    return StoreCatalogRepository::catalog().oneTimeOffer.at(position).value;
  }
};

TEST_F(LevelPrompts, TheRatingIsAskedOnceAndPaidOnTheReturnFromTheStore) {
  PressLevel(2, 8);
  EXPECT_EQ(Now().menu, "MessageMenu");
  EXPECT_THAT(Now().texts, Contains(DrawnText(Text(Texts::VoteUs))));
  Shot("rate_request");
  Tap("OnOkClick");
  Wait(1);
  EXPECT_THAT(Desktop::OpenedLinks(), ElementsAre(kStorePage));
  EXPECT_EQ(DialogText(), UiBtnHandler::GetGiftTxt(20));
  EXPECT_EQ(Coins(), kStartingCoins + 20);
  EXPECT_TRUE(Log().Rated);
  EXPECT_THAT(analytics->design_events, Contains("rate:startLevel"));
  Shot("rate_reward");
  Tap("OnOkClick");
  WaitForMenu("LevelManager");

  // Asked once for this level, and once for good.
  PressLevel(2, 8);
  EXPECT_EQ(Now().menu, "LevelManager");
  // A different level that asks for a rating when none has been given, as the next test shows.
  // Having rated silences it too.
  PressLevel(3, 10);
  EXPECT_EQ(Now().menu, "LevelManager");
  // Another way to the rating, from the gift menu, must not pay the 20 coins a second time.
  StartRateIntent("giftMenu");
  Wait(1);
  EXPECT_EQ(DialogText(), "");
  EXPECT_EQ(Coins(), kStartingCoins + 20);
}

TEST_F(LevelPrompts, WithoutAStorePageOrWithACancelTheLevelStartsUnpaid) {
  const struct {
    const char* name;
    bool store_opens;
    const char* answer;
  } cases[] = {{"no store", false, "OnOkClick"}, {"cancel", true, "OnCancelClick"}};
  for (const auto& [name, store_opens, answer] : cases) {
    SCOPED_TRACE(name);
    UseDevice(name);
    // Replaces the desktop's link opener with one that reports success or failure as the case
    // demands, before the game first uses it.
    before_scene = [opens = store_opens](Platform& platform, standin::StandIn*) {
      platform.apps = std::make_unique<DesktopApps>([opens](const QUrl&) { return opens; });
    };
    PressLevel(3, 10);
    Tap(answer);
    WaitForMenu("LevelManager");
    // The reward is paid on the return to the game, so a return without a rating under way must
    // pay nothing.
    Play("pause; resume; wait 1");  // A return from somewhere else altogether.
    EXPECT_EQ(Now().menu, "LevelManager");
    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_FALSE(Log().Rated);
    // Logged although nothing was rated or paid, so this level will not ask again.
    EXPECT_THAT(Log().RateShowPromtLog, ElementsAre(LevelAddressClass{3, 10}));
  }
}

TEST_F(LevelPrompts, APackIsOfferedOnceAndItsLevelStartsOnceItIsBoughtOrDeclined) {
  PressLevel(4, 14);
  EXPECT_EQ(Now().menu, "OfferMenu");
  EXPECT_THAT(Now().texts, testing::IsSupersetOf(PackLines(0)));
  Shot("one_time_pack");
  // The open offer must ignore the purchase of a different pack: it neither closes nor starts the
  // level.
  OnPurchaseFinishCallback().Raise("korvel_coin_ono_29900t_1");
  Wait(1);
  EXPECT_EQ(Now().menu, "OfferMenu") << "Another pack's purchase";
  Tap("OnOkClick");
  Tap("PayOk");
  WaitForMenu("MessageMenu");
  const int bought = PackCoins(0);
  EXPECT_EQ(DialogText(), Text(Texts::PH_CoinAdded) + " " + QString::number(bought));
  EXPECT_EQ(Coins(), kStartingCoins + bought);
  Tap("OnOkClick");
  WaitForMenu("LevelManager");
  // Taken as the reference for the second press. A popup left beneath the level would go unnoticed
  // in the menu's name but make the stack deeper.
  const int depth_after_the_pack = MenuManager::Instance->Depth();

  PressLevel(4, 14);
  EXPECT_EQ(Now().menu, "LevelManager");
  EXPECT_EQ(MenuManager::Instance->Depth(), depth_after_the_pack) << "The popup lies under it";

  // This level offers the pack at position 1, where the one before offered position 0.
  PressLevel(6, 4);
  EXPECT_THAT(Now().texts, testing::IsSupersetOf(PackLines(1)));
  Tap("OnOkClick");
  Tap("PayCancel");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_PaymentCancelled));
  Tap("OnOkClick");
  Wait(1);
  // A cancelled payment leads back to the offer, not into the level. Going back from the offer is
  // what declines it, and then the level starts without any coins taken or given.
  EXPECT_EQ(Now().menu, "OfferMenu");
  Play("back");
  WaitForMenu("LevelManager");
  EXPECT_EQ(Coins(), kStartingCoins + bought);
}

TEST_F(LevelPrompts, OnlyTheFrontierAsksAndOnlyAPackThatTheCatalogueHoldsIsOffered) {
  // With the frontier at 5/0, level 4/14 is already passed. It would offer a pack at the frontier,
  // but here it opens at once and nothing is logged.
  OpenMapAt(5, 0);
  Play("drag 200; wait 1");
  Tap("SeasonClickBtn#4");
  Wait(1.4);
  Tap("CallBtn#14");
  WaitForMenu("LevelManager");
  EXPECT_THAT(Log().RateShowPromtLog, IsEmpty());

  // A damaged cached catalogue gives way to a sound one.
  const auto with_packs = [](StoreItems packs) {
    // Captures the packs by copy, since the returned function runs after this call has ended.
    return [packs](Profile&) {
      StoreCatalogClass catalog;
      catalog.StoreVersion = 1000;
      catalog.oneTimeOffer = packs;
      StoreCatalogRepository::SaveCache(catalog);
    };
  };
  // Apart from the empty list, each case has the full five packs, so the count is right and the
  // one bad field has to cause the refusal.
  const struct {
    const char* name;
    StoreItems packs;
  } damaged[] = {
      {"none", {}},
      {"no sku", StoreItems(5, {.sku = "", .price = 10, .value = 10})},
      {"no price", StoreItems(5, {.sku = "a", .price = 0, .value = 10})},
      {"no coins", StoreItems(5, {.sku = "a", .price = 10, .value = -1})},
  };
  for (const auto& [name, packs] : damaged) {
    SCOPED_TRACE(name);
    UseDevice(name);
    GivenProfile(with_packs(packs));
    PressLevel(4, 14);
    EXPECT_EQ(Now().menu, "OfferMenu");
    // The lines are built from the catalogue in use, so the popup and the catalogue that replaced
    // the damaged one have to agree.
    EXPECT_THAT(Now().texts, testing::IsSupersetOf(PackLines(0)));
    EXPECT_GT(PackCoins(0), 0);
  }
  // The pack also refuses bad data by itself, whichever catalogue it came from: a price of 0, a
  // sku of blanks, or no coins.
  EXPECT_FALSE(OneTimeOfferPackClass().Configure({.sku = "a", .price = 0, .value = 10}));
  EXPECT_FALSE(OneTimeOfferPackClass().Configure({.sku = " ", .price = 10, .value = 10}));
  EXPECT_FALSE(OneTimeOfferPackClass().Configure({.sku = "a", .price = 10, .value = 0}));
}

TEST_F(LevelPrompts, ThePromptsOfPassedLevelsAreForgottenAtTheNextStart) {
  PressLevel(5, 0);
  Tap("OnCancelClick");
  WaitForMenu("LevelManager");
  EXPECT_THAT(Log().RateShowPromtLog, ElementsAre(LevelAddressClass{5, 0}));
  // Moves the frontier past 5/0. The entry can no longer matter, and the start clears it so the
  // log does not grow with passed levels.
  OpenMapAt(5, 1);
  EXPECT_THAT(Log().RateShowPromtLog, IsEmpty());
}

}  // namespace
}  // namespace korvel
