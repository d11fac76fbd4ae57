#include <cmath>
#include <nlohmann/json.hpp>

#include "core/cache/cache_manager.h"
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

// Both the time in the replies and the default time of a version check. The sale's end is counted
// from it, so the sale has exactly 3600 seconds to run.
constexpr double kNow = 1'800'000'000;
constexpr char kRoute[] = "/myket/storeCache/";

// The built-in packs, the first of them on sale for an hour.
Reply Catalogue(int version) {
  const StoreCatalogClass built_in;
  // Filled by position, so these values have to stay in the order of the struct's members:
  // version, time, the three lists, then the end of the sale.
  Reply reply{version,    kNow, built_in.coinShop, built_in.gemShop, built_in.oneTimeOffer,
              kNow + 3600};
  // 7450 is half of the first pack's 14900, so price and percentage agree and the reply is valid
  // as it stands.
  reply.CoinShop[0].discount = {.newPrice = 7450, .percent = 50};
  return reply;
}

TEST(CatalogValidation, RejectsWhatIsTooOldOrCannotBeShown) {
  EXPECT_TRUE(IsValidStoreCatalog(Catalogue(2), /*required_version=*/2, /*version_in_use=*/1));
  // Version 2 falls short of the required 3.
  EXPECT_FALSE(IsValidStoreCatalog(Catalogue(2), 3, 1));
  // Equal to the version in use is not enough: a reply has to be newer than what it replaces, even
  // when it meets the required version.
  EXPECT_FALSE(IsValidStoreCatalog(Catalogue(2), 2, 2));

  // Each entry spoils one thing in a reply that is otherwise valid, so a refusal can be put down
  // to that flaw alone. The price and percentage flaws sit just past their limits: 14901 is one
  // more than the pack's own price, 101 and -1 lie one step outside 0 to 100.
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
    // Built afresh for each flaw, or an earlier one would still be in the reply and cause the
    // refusal.
    Reply reply = Catalogue(2);
    spoil(reply);
    EXPECT_FALSE(IsValidStoreCatalog(reply, 2, 1)) << name;
  }
}

TEST(CatalogValidation, ADiscountThatSavesNothingPassesButDoesNotCount) {
  // The first keeps the full price of 14900 while claiming 50 percent, the second lowers the price
  // but claims 0 percent. Either one makes the discount void without making the whole catalogue
  // invalid.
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
    // Captured by copy, because the hook is kept in a member and runs after the reference passed
    // in may be gone. Recording is switched on here so that requests made during the start are
    // counted.
    before_scene = [catalogue](Platform&, standin::StandIn* servers) {
      servers->SetCatalogue(ToJson(catalogue).toStdString());
      servers->RecordRequests();
    };
    Start();
  }

  // Counts requests to the catalogue's route alone; other traffic of a start does not disturb it.
  // Recording must have been switched on beforehand.
  size_t Fetches() { return driver->StandIn()->Requests(kRoute).size(); }
  static const StoreCatalogClass& InUse() { return StoreCatalogRepository::catalog(); }
  static bool CoinsOnSale() { return StoreCatalogRepository::HasDiscount(InUse().coinShop); }
};

// Three starts in a row: the first fetches version 3, the second finds it already in use, the
// third has no working server and lives off the saved copy.
TEST_F(StoreCatalogue, ANewerOneIsFetchedOnceAndKeptForOfflineStarts) {
  StartWith(Catalogue(3));
  EXPECT_EQ(InUse().StoreVersion, 3);
  EXPECT_TRUE(CoinsOnSale());
  EXPECT_FALSE(StoreCatalogRepository::HasDiscount(InUse().gemShop));
  // Takes the clock the full hour to the end of the sale. The discount is still in the catalogue,
  // but it no longer counts.
  Runtime::Get().Clock().Skip(3600);
  EXPECT_FALSE(CoinsOnSale());
  // Pins the stored form: the catalogue lies under "Data", with its version ahead of the coin
  // packs. Renaming or reordering these fields breaks this match.
  EXPECT_TRUE(
      StorageManager::Load("StoreCatalog", QString())
          .contains(R"("Data":{"StoreVersion":3,"coinShop":[{"sku":"korvel_coin_14900t_1")"));

  StartWith(Catalogue(3));
  EXPECT_EQ(Fetches(), 0);

  // With every route failing, version 3 can come from nowhere but the cache.
  before_scene = [](Platform&, standin::StandIn* servers) { servers->Answer("/", {500}); };
  Start();
  EXPECT_EQ(InUse().StoreVersion, 3);
  EXPECT_FALSE(CoinsOnSale()) << "No server has told the time";
}

TEST_F(StoreCatalogue, ABadOneChangesNothing) {
  // Puts a good version 3 in use and in the cache. Version 4 is then newer and gets fetched, but
  // its empty gem list has it refused, so both places must still hold 3.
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
  // Switched on after the start, so that whatever the start itself fetched stays out of the counts
  // below.
  driver->StandIn()->RecordRequests();
  StoreCatalogGate gate;
  std::vector<bool> answers;
  const auto check = [&](int version, double timestamp = kNow) {
    gate.CheckStoreVersion(version, timestamp, [&](bool ok) { answers.push_back(ok); });
  };
  // Hands over the answers so far and empties the list, so each expectation sees just the answers
  // to the checks made since the last one.
  const auto take_answers = [&] {
    WaitForRequests();
    return std::exchange(answers, {});
  };

  // A negative version and the times 0 and NaN are refused outright, without a request. Version 0
  // is met by whatever catalogue is in use, so it is answered with true, also without a request.
  check(-1);
  check(9, 0);
  check(9, NAN);
  check(0);
  EXPECT_THAT(take_answers(), ElementsAre(false, false, false, true));
  EXPECT_EQ(Fetches(), 0);
  EXPECT_EQ(StoreCatalogRepository::StoreServerTime()->ServerTimestamp, kNow);

  driver->StandIn()->SetCatalogue(ToJson(Catalogue(2)).toStdString());
  // The second check comes while the first one's fetch is under way and joins it. The single reply
  // has version 2, below the 3 asked for, and both callers hear false.
  check(2);
  check(3);
  EXPECT_THAT(take_answers(), ElementsAre(false, false));
  EXPECT_EQ(Fetches(), 1);

  driver->StandIn()->SetCatalogue(ToJson(Catalogue(3)).toStdString());
  // The broken JSON is served for one request; the one after it gets the sound version 3.
  driver->StandIn()->Answer(kRoute, {200, "{"}, 1);
  // Version 0 needed no fetch before, but now it does: the 3 asked for earlier has not been met
  // yet, and the gate still holds to it.
  check(0);
  EXPECT_THAT(take_answers(), ElementsAre(false));
  // A failed fetch must not block the next. This one brings version 3 and settles the outstanding
  // demand.
  check(0);
  EXPECT_THAT(take_answers(), ElementsAre(true));
}

// Kept from an earlier run, it is checked as the server's reply was; the built-in one serves in its
// place, with the five one-time packs that the level prompts count on.
TEST_F(StoreCatalogue, ADamagedCachedOneGivesWayToTheBuiltIn) {
  // Builds the saved text with version 3, so that a cache wrongly accepted would show. The expiry
  // of 0 does not count against it, as the sound one at the end proves.
  const auto cached = [](int one_time_packs, int first_price) {
    StoreCatalogClass catalogue;
    catalogue.StoreVersion = 3;
    catalogue.oneTimeOffer.resize(one_time_packs);
    catalogue.coinShop[0].price = first_price;
    return ToJson(CacheStorageModel<StoreCatalogClass>{0, catalogue});
  };
  const std::pair<const char*, QString> caches[] = {
      {"cut short", cached(5, 14900).chopped(9)},
      {"four one-time packs", cached(4, 14900)},
      {"a price below nothing", cached(5, -1)},
      {"an absurd price", cached(5, 2'000'000'000)},
      {"a version that is text", R"({"ExpireTimestamp":0,"Data":{"StoreVersion":"3"}})"},
      {"packs that are no list", R"({"ExpireTimestamp":0,"Data":{"coinShop":{"sku":"x"}}})"},
  };
  for (const auto& [name, damaged] : caches) {
    SCOPED_TRACE(name);
    const QString text = damaged;
    GivenProfile([&](Profile&) { StorageManager::Save(StoreCatalogRepository::CacheKey, text); });
    before_scene = [](Platform&, standin::StandIn* servers) { servers->Answer("/", {500}); };
    Start();
    // Compared as whole texts, so a cache taken over in part would fail as well.
    EXPECT_EQ(ToJson(InUse()), ToJson(StoreCatalogClass()));
  }
  // 15900 differs from the built-in 14900, which tells the cached catalogue from the built-in one.
  GivenProfile(
      [&](Profile&) { StorageManager::Save(StoreCatalogRepository::CacheKey, cached(5, 15900)); });
  Start();
  EXPECT_EQ(InUse().StoreVersion, 3) << "A sound one is used";
  EXPECT_EQ(InUse().coinShop[0].price, 15900);
}

// Whatever the server sends, the game plays on with the catalogue it had.
TEST_F(StoreCatalogue, ServerValuesOfTheWrongKindOrBeyondReasonChangeNothing) {
  // Each is laid over a valid version 2 reply. The version stays acceptable, so the refusal has to
  // come from the wrong type or the excessive value.
  const char* replies[] = {
      R"({"StoreVersion": 2, "Timestamp": "now"})",
      R"({"StoreVersion": 2, "CoinShop": {"sku": "a", "price": 1, "value": 1}})",
      R"({"StoreVersion": 2, "CoinShop": [{"sku": "a", "price": "1000", "value": 10}]})",
      R"({"StoreVersion": 2, "CoinShop": [{"sku": "a", "price": 1000, "value": -10}]})",
      R"({"StoreVersion": 2, "CoinShop": [{"sku": "a", "price": 1000, "value": 1e12}]})",
      R"({"StoreVersion": 2, "CoinShop": [{"sku": "a", "price": 999999999, "value": 10}]})",
      R"({"StoreVersion": 2, "CoinShop": [{"sku": 7, "price": 1000, "value": 10}]})",
      R"({"StoreVersion": 2, "CoinShop": [{"sku": "a", "price": 1000, "value": 10, "discount": "half"}]})",
      R"({"StoreVersion": 2, "DiscountEndTimestamp": 1e300})",
      R"({"StoreVersion": 2, "Timestamp": 1e300})",
      "[]",
  };
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    GivenProfile();
    before_scene = [reply](Platform&, standin::StandIn* servers) {
      nlohmann::ordered_json catalogue =
          nlohmann::ordered_json::parse(ToJson(Catalogue(2)).toStdString());
      const nlohmann::ordered_json spoilt = nlohmann::ordered_json::parse(reply);
      if (spoilt.is_object()) {
        // Replaces whole top-level members: a "CoinShop" given here takes the place of the entire
        // list and is not merged into it.
        catalogue.update(spoilt);
      } else {
        // An array cannot be merged into an object, so "[]" becomes the coin list of a reply that
        // has nothing else but its version.
        catalogue = {{"StoreVersion", 2}, {"CoinShop", spoilt}};
      }
      servers->SetCatalogue(catalogue.dump());
    };
    Start();
    EXPECT_EQ(ToJson(InUse()), ToJson(StoreCatalogClass()));
    // A refused reply must not reach the cache either, where it would come back at the next start.
    EXPECT_FALSE(StoreCatalogRepository::LoadCache());
  }
}

}  // namespace
}  // namespace korvel
