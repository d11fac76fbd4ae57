// The shop played by pointer: its rows, its sale and its payments through the desktop's sheet.

#include "rewards/shop/shop.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QJsonDocument>
#include <QJsonObject>
#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "engine/core/frame_clock.h"
#include "engine/data/key_value_store.h"
#include "hub/main_menu/main_menu.h"
#include "online/online_manager.h"
#include "platform/desktop/desktop_billing.h"
#include "rewards/shop/discount_manager.h"
#include "rewards/shop/purchase/purchase_log_class.h"
#include "rewards/shop/shop_menu.h"
#include "rewards/shop/store_catalog_repository.h"
#include "support/board_test.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/someone_else.h"

namespace korvel {
namespace {

constexpr int kCoins = 100;
// The stand-in's second coin pack.
constexpr char kSecondPack[] = "korvel_coin_49900t";
constexpr int kSecondPackCoins = 1700;
constexpr char kGemBookingRoute[] = "/game/accounts/gems/purchase";
constexpr int kFirstGemPack = 200;  // The stand-in's first gem pack.

class ShopScenario : public GameTest {
 protected:
  ShopScenario() {
    GivenProfile([](Profile& profile) { profile.Wallet.Coin = kCoins; });
  }

  void OpenCoinShop() {
    WaitForMenu("MainMenu");
    Tap("ShopBtn");
    WaitForMenu("ShopMenu");
    Wait(1.2);  // Until the sheet has dropped in.
  }

  static int SavedCoins() { return StorageManager::DecodeInt(StorageManager::EnCoin).value(); }
  static ShopMenu& Shop() { return *ShopMenu::Instance; }
  static bool Paused() { return Runtime::Get().Clock().IsPaused(); }
  static std::vector<QString> CreditedOrders() {
    return CurrentProfile().Part<PurchaseLogClass>().CreditedOrders;
  }
  static std::vector<UnbookedGemOrderClass> UnbookedGems() {
    return CurrentProfile().Part<PurchaseLogClass>().UnbookedGems;
  }

  // Registered at the first start, where the online duel is open.
  void GivenOnlinePlayer() {
    GivenProfile([](Profile& profile) {
      profile.Wallet.Coin = kCoins;
      profile.Game.SeasonId = 4;
      profile.Game.LevelId = 5;
    });
  }
  static std::string Account() {
    const std::string account = CurrentProfile().NewOnline._id.toStdString();
    EXPECT_FALSE(account.empty());
    return account;
  }
  void EnterOnline() {
    WaitForMenu("MainMenu");
    Tap("OnlinePlayBtn");
    WaitUntil([&] { return analytics->design_events.contains("Online:DAU:enter"); }, "the lobby");
    WaitForRequests();
  }
  // On the gem page, to its success dialog.
  void BuyFirstGemPack() {
    Tap("PurchaseBtn#1");
    Tap("PayOk");
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(Texts::PH_GemAdded) + " " + QString::number(kFirstGemPack));
    WaitForRequests();
  }
};

TEST_F(ShopScenario, TheMainMenuOpensTheCoinPageWithTheServersRows) {
  Start();
  OpenCoinShop();
  Shot("shop_coins");
  EXPECT_FALSE(Shop().IsGemShop);
  const StoreItems& rows = StoreCatalogRepository::catalog().coinShop;
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(rows[1].sku, kSecondPack);
  for (qsizetype row = 0; row < Shop().CoinShopItems.size(); ++row) {
    ShopItem& item = *Shop().CoinShopItems[row];
    EXPECT_TRUE(item.isVisible());
    EXPECT_FALSE(item.HasDiscount());
    EXPECT_EQ(item.ValueLabel->Text(),
              Fa::faConvert("سکه") + " " + QString::number(rows[row].value));
  }
  EXPECT_THAT(Now().buttons, testing::IsSupersetOf({"PurchaseBtn#1", "PurchaseBtn#6"}));

  Play("back; wait 1");
  WaitForMenu("MainMenu");
}

TEST_F(ShopScenario, APackBoughtPaysItsCoinsOnceEvenWhenTheStoreDeliversItTwice) {
  before_scene = [](Platform& platform, standin::StandIn*) {
    dynamic_cast<DesktopBilling&>(*platform.billing).deliver_twice = true;
  };
  Start();
  std::vector<QString> finished;
  QObject listener;
  OnPurchaseFinishCallback().Add(&listener, [&](const QString& sku) { finished.push_back(sku); });
  OpenCoinShop();
  Tap("PurchaseBtn#2");
  EXPECT_TRUE(Paused()) << "The game waits behind the store's sheet";
  Shot("payment_sheet");
  EXPECT_THAT(Now().buttons, testing::IsSupersetOf({"PayOk", "PayFail", "PayCancel"}));
  Tap("PayOk");
  EXPECT_FALSE(Paused());
  WaitForMenu("MessageMenu");
  Shot("purchase_success");
  EXPECT_EQ(DialogText(), Text(Texts::PH_CoinAdded) + " " + QString::number(kSecondPackCoins));
  EXPECT_EQ(SavedCoins(), kCoins + kSecondPackCoins);
  EXPECT_EQ(CreditedOrders().size(), 1);
  EXPECT_THAT(finished, testing::ElementsAre(kSecondPack));
  Tap("OnOkClick");
  WaitForMenu("ShopMenu");

  // The store was told: the next start has nothing to deliver again.
  Start();
  EXPECT_EQ(SavedCoins(), kCoins + kSecondPackCoins);
  EXPECT_EQ(Now().coins, kCoins + kSecondPackCoins);
}

TEST_F(ShopScenario, AFailedOrCancelledPaymentChangesNothing) {
  Start();
  OpenCoinShop();
  const std::pair<const char*, Texts> answers[] = {{"tap PayFail", Texts::PH_PaymentFailed},
                                                   {"tap PayCancel", Texts::PH_PaymentCancelled},
                                                   {"back", Texts::PH_PaymentCancelled}};
  for (const auto& [answer, told] : answers) {
    SCOPED_TRACE(answer);
    Tap("PurchaseBtn#1");
    ASSERT_TRUE(CanTap("PayOk"));
    Play(answer);
    WaitForMenu("MessageMenu");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(DialogText(), Text(told));
    if (told == Texts::PH_PaymentFailed) Shot("payment_failed");
    Tap("OnOkClick");
    WaitForMenu("ShopMenu");
    EXPECT_FALSE(CanTap("PayOk"));
    EXPECT_EQ(SavedCoins(), kCoins);
    EXPECT_EQ(Now().coins, kCoins);
    EXPECT_THAT(CreditedOrders(), testing::IsEmpty());
    EXPECT_THAT(CurrentProfile().Part<PurchaseLogClass>().Awaited, testing::IsEmpty());
  }
}

// The shop's background covers the main menu, which stays active below it but is left out of the
// frame; however the shop goes, the menu is back in the same frame.
TEST_F(ShopScenario, TheMainMenuIsLeftOutOfTheFrameOnlyWhileTheShopCoversIt) {
  Start();
  OpenCoinShop();
  MainMenu& menu = *MainMenu::Instance;
  EXPECT_TRUE(menu.IsActive());
  EXPECT_EQ(menu.opacity(), 0);

  std::vector<double> opacity_as_the_shop_hid;
  QObject::connect(&Shop(), &QQuickItem::visibleChanged, &Shop(), [&] {
    if (!Shop().isVisible()) opacity_as_the_shop_hid.push_back(menu.opacity());
  });
  Tap("OnBackPressed");
  WaitForMenu("MainMenu");
  Wait(0.5);
  OpenCoinShop();
  EXPECT_EQ(menu.opacity(), 0);
  Shop().SetActive(false);
  EXPECT_THAT(opacity_as_the_shop_hid, testing::ElementsAre(1, 1));
}

// A pack tapped after the back button, while the sheet slides away, would open the store's sheet
// over the screen below once the shop had gone.
TEST_F(ShopScenario, AShopOnItsWayOutSellsNothing) {
  Start();
  OpenCoinShop();
  Tap("OnBackPressed");
  ASSERT_EQ(driver->Tap("PurchaseBtn#2"), QString()) << "still on the screen";
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(CanTap("PayOk"));
  WaitForMenu("MainMenu");
  EXPECT_THAT(CurrentProfile().Part<PurchaseLogClass>().Awaited, testing::IsEmpty());
}

TEST_F(ShopScenario, AGemPackGoesToTheOnlineBalance) {
  Start();
  WaitForMenu("MainMenu");
  const int gems = OnlineManager::Instance->OnlineInfo.online_profile.Gem.GetValue();
  ShowShop(/*gems=*/true);
  WaitForMenu("ShopMenu");
  Wait(1.2);
  Shot("shop_gems");
  EXPECT_TRUE(Shop().IsGemShop);
  EXPECT_TRUE(Shop().GemShop->isVisible());
  EXPECT_FALSE(Shop().CoinShop->isVisible());
  Tap("PurchaseBtn#1");
  Tap("PayOk");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_GemAdded) + " 200");
  EXPECT_EQ(OnlineManager::Instance->OnlineInfo.online_profile.Gem.GetValue(), gems + 200);
  EXPECT_EQ(SavedCoins(), kCoins);
}

// The game server keeps the gems: a pack bought is booked there once, however often the store
// delivers it or the report is lost, and the online home shows it after every restart.
TEST_F(ShopScenario, BoughtGemsAreBookedOnTheGameServerOnceAndOutliveARestart) {
  GivenOnlinePlayer();
  before_scene = [](Platform& platform, standin::StandIn*) {
    dynamic_cast<DesktopBilling&>(*platform.billing).deliver_twice = true;
  };
  Start();
  const std::string account = Account();
  EnterOnline();
  const int gems = StandIn().Standing(account).gems;
  EXPECT_EQ(Now().gems, gems);

  StandIn().Answer(kGemBookingRoute, {.status = 500}, 1);  // The first report is lost.
  Tap("OnlineShopBtn");
  WaitForMenu("ShopMenu");
  Wait(1.2);
  BuyFirstGemPack();
  EXPECT_EQ(StandIn().Standing(account).gems, gems);
  EXPECT_EQ(UnbookedGems().size(), 1);

  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    Start();
    EnterOnline();
    EXPECT_EQ(StandIn().Standing(account).gems, gems + kFirstGemPack);
    EXPECT_EQ(Now().gems, gems + kFirstGemPack);
    EXPECT_THAT(UnbookedGems(), testing::IsEmpty());
  }
}

// The report may reach the server before the credit reaches the disk; the order that the store
// delivers again is credited here and booked there once.
// The sheet stands for another app over the game: a loading panel that the game raises behind it,
// as when the servers go a moment before a gem pack is tapped, never covers it.
TEST_F(ShopScenario, ThePaymentSheetStaysWithinReachWhenTheServersGo) {
  ShareStandIn();
  GivenOnlinePlayer();
  Start();
  EnterOnline();
  Tap("OnlineShopBtn");
  WaitForMenu("ShopMenu");
  Wait(1.2);
  StopSharedStandIn();
  Tap("PurchaseBtn#1");
  for (int second = 0; second < 10; ++second) {
    Wait(1);
    ASSERT_TRUE(CanTap("PayCancel")) << "after " << second << " s";
  }
  Tap("PayCancel");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_PaymentCancelled));
}

TEST_F(ShopScenario, AGemOrderWhoseCreditDidNotLandIsBookedOnceAfterAll) {
  GivenOnlinePlayer();
  Start();
  const std::string account = Account();
  const int gems = StandIn().Standing(account).gems;
  WaitForMenu("MainMenu");
  ShowShop(/*gems=*/true);
  WaitForMenu("ShopMenu");
  Wait(1.2);
  RefuseWritesOf(StorageManager::PurchaseLog, Refusal::kRollback);
  BuyFirstGemPack();
  Stop();
  AllowWritesOf(StorageManager::PurchaseLog);

  Start();
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_GemAdded) + " " + QString::number(kFirstGemPack));
  WaitForRequests();
  EXPECT_EQ(StandIn().Standing(account).gems, gems + kFirstGemPack);
  EXPECT_EQ(CreditedOrders().size(), 1);
  EXPECT_THAT(UnbookedGems(), testing::IsEmpty());
  Tap("OnOkClick");
  EnterOnline();
  EXPECT_EQ(Now().gems, gems + kFirstGemPack);
}

TEST_F(ShopScenario, ASaleShowsItsPriceAndCountdownAndVanishesWhenItEnds) {
  ShareStandIn().SetDiscount(20, std::chrono::seconds(90));
  Start();
  WaitForMenu("MainMenu");
  EXPECT_TRUE(MainMenu::Instance->DiscountBadge->isVisible());
  OpenCoinShop();
  Shot("shop_sale");
  const StoreItems& rows = StoreCatalogRepository::catalog().coinShop;
  for (qsizetype row = 0; row < Shop().CoinShopItems.size(); ++row) {
    const ShopItem& item = *Shop().CoinShopItems[row];
    EXPECT_TRUE(item.HasDiscount());
    EXPECT_TRUE(item.OfferPanel->isVisible());
    EXPECT_EQ(item.DiscontPercentItem->Text(), "20");
    EXPECT_EQ(item.NewCostItem->Text(), PriceText(rows[row].discount->newPrice));
    EXPECT_EQ(item.PriceLabel->Text(), Fa::faConvert("تومان") + " " + PriceText(rows[row].price));
  }
  ASSERT_TRUE(Shop().CoinDiscountLabel->isVisible());
  const QString first = Shop().CoinDiscountLabel->TimerLabel->Text();
  EXPECT_TRUE(first.contains(":01:2")) << first.toStdString();  // About 1 min 29 s left.

  Wait(30);
  EXPECT_NE(Shop().CoinDiscountLabel->TimerLabel->Text(), first);
  Wait(61);
  for (const ShopItem* item : Shop().CoinShopItems) EXPECT_FALSE(item->OfferPanel->isVisible());
  EXPECT_FALSE(Shop().CoinDiscountLabel->isVisible());
  Play("back; wait 1");
  WaitForMenu("MainMenu");
  EXPECT_FALSE(MainMenu::Instance->DiscountBadge->isVisible());
}

// What an offer hands over names its own amounts; the sheet is paid in each case.
TEST_F(ShopScenario, AnOfferCreditsWhatItNamesAndNothingForAnEmptyList) {
  Start();
  WaitForMenu("MainMenu");
  std::vector<QString> finished;
  QObject listener;
  OnPurchaseFinishCallback().Add(&listener, [&](const QString& sku) { finished.push_back(sku); });
  const int gems = OnlineManager::Instance->OnlineInfo.online_profile.Gem.GetValue();

  StartPurchase("korvel_spo_bundle", PurchaseTypeEnum::SpecialOffer,
                {{.Amount = 500, .CurrencyId = CurrencyIdEnum::Coin},
                 {.Amount = 40, .CurrencyId = CurrencyIdEnum::Gem}});
  Tap("PayOk");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_CoinAdded) + " 500\n" + Text(Texts::PH_GemAdded) + " 40");
  EXPECT_EQ(SavedCoins(), kCoins + 500);
  EXPECT_EQ(OnlineManager::Instance->OnlineInfo.online_profile.Gem.GetValue(), gems + 40);
  Tap("OnOkClick");
  WaitForMenu("MainMenu");

  StartPurchase("korvel_spo_empty", PurchaseTypeEnum::SpecialOffer, {});
  Tap("PayOk");
  Wait(1);
  EXPECT_EQ(Now().menu, "MainMenu") << "No success dialog for nothing";
  EXPECT_EQ(SavedCoins(), kCoins + 500);
  EXPECT_THAT(finished, testing::ElementsAre("korvel_spo_bundle", "korvel_spo_empty"));

  AllowWarning("the catalogue does not sell it");
  StartPurchase("korvel_coin_unknown", PurchaseTypeEnum::StoreRegular);
  Wait(0.5);
  EXPECT_FALSE(CanTap("PayOk")) << "Nothing is sold that nothing would pay for";
}

// A payment the store took while the game was stopped is paid at the next start.
TEST_F(ShopScenario, AnOrderPaidBeforeAStopIsCreditedAtTheNextStart) {
  Start();
  OpenCoinShop();
  Tap("PurchaseBtn#2");
  RefuseWritesOf(StorageManager::PurchaseLog, Refusal::kRollback);
  Tap("PayOk");
  Wait(0.5);
  EXPECT_EQ(Now().coins, kCoins + kSecondPackCoins) << "Shown while the disk refuses it";
  Stop();
  AllowWritesOf(StorageManager::PurchaseLog);
  const KeyValueStore file(options.runtime.data_dir + "/prefs.db");
  EXPECT_EQ(StorageManager::Decode(file.GetText(StorageManager::EnCoin).value()),
            QString::number(kCoins))
      << "The refused credit took its coins back with it";

  Start();
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::PH_CoinAdded) + " " + QString::number(kSecondPackCoins));
  EXPECT_EQ(SavedCoins(), kCoins + kSecondPackCoins);
  Start();
  EXPECT_EQ(SavedCoins(), kCoins + kSecondPackCoins);
}

// The store reports a payment only once its ledger holds the order; one that cannot hold it takes
// no payment, and the player hears why.
TEST_F(ShopScenario, ALedgerThatCannotKeepTheOrderTakesNoPayment) {
  const auto refuse_orders = [&](const QString& ledger) {
    KeyValueStore(ledger).Set("unconsumed", "{}");
    sqlite3* file = nullptr;
    sqlite3_open(qPrintable(ledger), &file);
    sqlite3_exec(file,
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.value LIKE '%desk-%' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(file);
    return false;  // The sheet opens, and the refusal comes with the payment.
  };
  const auto read_only = [&](const QString& ledger) {
    KeyValueStore(ledger).Set("unconsumed", "{}");
    chmod(qPrintable(ledger), 0400);
    return true;
  };
  const std::pair<const char*, std::function<bool(const QString&)>> cases[] = {
      {"refused", refuse_orders}, {"read-only", read_only}};
  AllowWarning("Saving failed");
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    UseDevice(name);
    GivenProfile([](Profile& profile) { profile.Wallet.Coin = kCoins; });
    const bool refused_at_once = spoil(options.runtime.data_dir + "/billing.db");
    SomeoneElse::Take(QFileInfo(options.runtime.data_dir).path());
    const auto as_player = SomeoneElse::Become();
    Start();
    OpenCoinShop();
    Tap("PurchaseBtn#2");
    if (!refused_at_once) Tap("PayOk");
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(Texts::PH_StoreCannotKeepOrders));
    Shot("store_cannot_keep_orders");
    EXPECT_FALSE(CanTap("PayOk"));
    Tap("OnOkClick");
    WaitForMenu("ShopMenu");
    EXPECT_EQ(SavedCoins(), kCoins);
    EXPECT_THAT(CreditedOrders(), testing::IsEmpty());
    Start();
    EXPECT_EQ(SavedCoins(), kCoins) << "nothing was kept to be delivered later";
    Stop();
  }
}

// A damaged ledger is set aside whole, with its log, before SQLite could fold the log into it; the
// player is told, and the store keeps a new one.
TEST_F(ShopScenario, ADamagedLedgerIsSetAsideWholeAndTheShopSellsOn) {
  const auto cut_in_half = [](const QString& path) {
    const QByteArray whole = ReadFile(path);
    WriteFile(path, whole.first(whole.size() / 2));
  };
  const std::pair<const char*, std::function<void(const QString&)>> cases[] = {
      {"cut short", [&](const QString& ledger) { cut_in_half(ledger); }},
      {"overwritten", [&](const QString& ledger) { WriteFile(ledger, QByteArray(4096, '\x5a')); }},
      {"log cut short", [&](const QString& ledger) { cut_in_half(ledger + "-wal"); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    UseDevice(name);
    GivenProfile([](Profile& profile) { profile.Wallet.Coin = kCoins; });
    const QString ledger = options.runtime.data_dir + "/billing.db";
    {
      // A paid order not yet taken by the game, in the ledger's log as a kill leaves it.
      FileContents left;
      KeyValueStore(ledger).Set("earlier", QString(20'000, 'x'));  // Pages of the file itself.
      {
        KeyValueStore open(ledger);
        open.Set("unconsumed", R"({"desk-paid": "korvel_coin_49900t"})");
        left = ReadFiles(options.runtime.data_dir);
      }
      std::erase_if(left, [](const auto& file) { return !file.first.contains("/billing.db"); });
      ASSERT_TRUE(left.contains(ledger + "-wal"));
      WriteFiles(left);
    }
    damage(ledger);
    FileContents damaged = ReadFiles(options.runtime.data_dir);
    std::erase_if(damaged, [](const auto& file) { return !file.first.contains("/billing.db"); });
    AllowWarning("The store's ledger");

    Start();
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(Texts::PH_StoreRecordSetAside));
    Shot("store_record_set_aside");
    const QStringList aside =
        QDir(options.runtime.data_dir).entryList({"billing.db.damaged-*"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(aside.isEmpty());
    const QString kept = options.runtime.data_dir + '/' + aside[0];  // Its name sorts first.
    EXPECT_TRUE(ReadFile(kept) == damaged[ledger]);
    EXPECT_TRUE(ReadFile(kept + "-wal") == damaged[ledger + "-wal"]) << "its log as it was";
    Tap("OnOkClick");

    OpenCoinShop();
    Tap("PurchaseBtn#2");
    Tap("PayOk");
    WaitForMenu("MessageMenu");
    EXPECT_EQ(DialogText(), Text(Texts::PH_CoinAdded) + " " + QString::number(kSecondPackCoins));
    EXPECT_EQ(SavedCoins(), kCoins + kSecondPackCoins);
    Stop();
  }
}

using ShopDoors = BoardTest;

TEST_F(ShopDoors, TheMissingCoinsDialogAndTheTopBarOpenTheCoinPage) {
  GivenFrontier(0, 1, [](Profile& profile) { profile.Wallet.Coin = 0; });
  Start();
  OpenLevel(0, 1);
  Tap("Hint");
  WaitForMenu("MessageMenu");
  EXPECT_EQ(DialogText(), Text(Texts::NotEnoughCoin));
  Tap("OnOkClick");
  WaitForMenu("ShopMenu");
  EXPECT_FALSE(ShopMenu::Instance->IsGemShop);
  Wait(1.2);
  Play("back; wait 1");
  WaitForMenu("LevelManager");

  Tap("ShopBtn");
  WaitForMenu("ShopMenu");
  Wait(1.2);
  Play("back; wait 1");
  WaitForMenu("LevelManager");
  EXPECT_TRUE(CanTap("ShopBtn") && CanTap("SettingBtn")) << "The board's top bar is as it was";
  Swipe(Now().words.front());  // And the board plays on.
}

}  // namespace
}  // namespace korvel
