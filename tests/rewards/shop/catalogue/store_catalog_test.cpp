#include <cmath>

#include "core/profile/storage_manager.h"
#include "engine/core/frame_clock.h"
#include "rewards/shop/catalogue/catalog_validation.h"
#include "rewards/shop/catalogue/store_catalog_gate.h"
#include "rewards/shop/store_catalog_repository.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using Reply = StoreCatalogResponseClass;
using testing::ElementsAre;

constexpr double kNow = 1'800'000'000;
constexpr char kRoute[] = "/myket/storeCache/";

// The built-in packs, the first of them on sale for an hour.
Reply Catalogue(int version) {
  const StoreCatalogClass built_in;
  Reply reply{version,    kNow, built_in.coinShop, built_in.gemShop, built_in.oneTimeOffer,
              kNow + 3600};
  reply.CoinShop[0].discount = {.newPrice = 7450, .percent = 50};
  return reply;
}

TEST(CatalogValidation, RejectsWhatIsTooOldOrCannotBeShown) {
  EXPECT_TRUE(IsValidStoreCatalog(Catalogue(2), /*required_version=*/2, /*version_in_use=*/1));
  EXPECT_FALSE(IsValidStoreCatalog(Catalogue(2), 3, 1));
  EXPECT_FALSE(IsValidStoreCatalog(Catalogue(2), 2, 2));

  const std::pair<const char*, void (*)(Reply&)> flaws[] = {
      {"no time", [](Reply& r) { r.Timestamp = 0; }},
      {"endless sale", [](Reply& r) { r.DiscountEndTimestamp = INFINITY; }},
      {"negative end", [](Reply& r) { r.DiscountEndTimestamp = -1; }},
      {"four offers", [](Reply& r) { r.OneTimeOffer.pop_back(); }},
      {"no gems", [](Reply& r) { r.GemShop.clear(); }},
      {"blank sku", [](Reply& r) { r.GemShop[1].sku = " \t"; }},
      {"sku in two lists", [](Reply& r) { r.OneTimeOffer[4].sku = r.CoinShop[0].sku; }},
      {"free pack", [](Reply& r) { r.GemShop[0].price = 0; }},
      {"empty pack", [](Reply& r) { r.GemShop[0].value = 0; }},
      {"free on sale", [](Reply& r) { r.CoinShop[0].discount->newPrice = 0; }},
      {"dearer on sale", [](Reply& r) { r.CoinShop[0].discount->newPrice = 14901; }},
      {"101 percent", [](Reply& r) { r.CoinShop[0].discount->percent = 101; }},
      {"-1 percent", [](Reply& r) { r.CoinShop[0].discount->percent = -1; }},
  };
  for (const auto& [name, spoil] : flaws) {
    Reply reply = Catalogue(2);
    spoil(reply);
    EXPECT_FALSE(IsValidStoreCatalog(reply, 2, 1)) << name;
  }
}

TEST(CatalogValidation, ADiscountThatSavesNothingPassesButDoesNotCount) {
  for (const StoreItemDiscount discount : {StoreItemDiscount{14900, 50}, {7450, 0}}) {
    Reply reply = Catalogue(2);
    reply.CoinShop[0].discount = discount;
    EXPECT_TRUE(IsValidStoreCatalog(reply, 2, 1));
    EXPECT_FALSE(reply.CoinShop[0].HasValidDiscount());
  }
}

class StoreCatalogue : public GameTest {
 protected:
  StoreCatalogue() { GivenProfile(); }

  void StartWith(const Reply& catalogue) {
    before_scene = [catalogue](Platform&, standin::StandIn* servers) {
      servers->SetCatalogue(ToJson(catalogue).toStdString());
      servers->RecordRequests();
    };
    Start();
  }

  size_t Fetches() { return driver->StandIn()->Requests(kRoute).size(); }
  static const StoreCatalogClass& InUse() { return StoreCatalogRepository::catalog(); }
  static bool CoinsOnSale() { return StoreCatalogRepository::HasDiscount(InUse().coinShop); }
};

TEST_F(StoreCatalogue, ANewerOneIsFetchedOnceAndKeptForOfflineStarts) {
  StartWith(Catalogue(3));
  EXPECT_EQ(InUse().StoreVersion, 3);
  EXPECT_TRUE(CoinsOnSale());
  EXPECT_FALSE(StoreCatalogRepository::HasDiscount(InUse().gemShop));
  Runtime::Get().Clock().Skip(3600);
  EXPECT_FALSE(CoinsOnSale());
  EXPECT_TRUE(
      StorageManager::Load("StoreCatalog", QString())
          .contains(R"("Data":{"StoreVersion":3,"coinShop":[{"sku":"korvel_coin_14900t_1")"));

  StartWith(Catalogue(3));
  EXPECT_EQ(Fetches(), 0);

  before_scene = [](Platform&, standin::StandIn* servers) { servers->Answer("/", {500}); };
  Start();
  EXPECT_EQ(InUse().StoreVersion, 3);
  EXPECT_FALSE(CoinsOnSale()) << "No server has told the time";
}

TEST_F(StoreCatalogue, ABadOneChangesNothing) {
  StartWith(Catalogue(3));
  Reply bad = Catalogue(4);
  bad.GemShop.clear();
  StartWith(bad);
  EXPECT_EQ(Fetches(), 1);
  EXPECT_EQ(InUse().StoreVersion, 3);
  EXPECT_EQ(StoreCatalogRepository::LoadCache().value().StoreVersion, 3);
}

TEST_F(StoreCatalogue, CallersShareOneFetchAndALaterOneTriesAgain) {
  Start();
  driver->StandIn()->RecordRequests();
  StoreCatalogGate gate;
  std::vector<bool> answers;
  const auto check = [&](int version, double timestamp = kNow) {
    gate.CheckStoreVersion(version, timestamp, [&](bool ok) { answers.push_back(ok); });
  };
  const auto take_answers = [&] {
    WaitForRequests();
    return std::exchange(answers, {});
  };

  check(-1);
  check(9, 0);
  check(9, NAN);
  check(0);
  EXPECT_THAT(take_answers(), ElementsAre(false, false, false, true));
  EXPECT_EQ(Fetches(), 0);
  EXPECT_EQ(StoreCatalogRepository::StoreServerTime()->ServerTimestamp, kNow);

  driver->StandIn()->SetCatalogue(ToJson(Catalogue(2)).toStdString());
  check(2);
  check(3);
  EXPECT_THAT(take_answers(), ElementsAre(false, false));
  EXPECT_EQ(Fetches(), 1);

  driver->StandIn()->SetCatalogue(ToJson(Catalogue(3)).toStdString());
  driver->StandIn()->Answer(kRoute, {200, "{"}, 1);
  check(0);
  EXPECT_THAT(take_answers(), ElementsAre(false));
  check(0);
  EXPECT_THAT(take_answers(), ElementsAre(true));
}

}  // namespace
}  // namespace korvel
