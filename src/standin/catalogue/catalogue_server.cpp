/*
 * Serves the shop's catalogue and remembers how many gems each pack is worth. The constructor and
 * Set both pass their rows through KeepGemPacks, which adds or overwrites entries but removes
 * none, so GemsOf still knows packs that the current catalogue lacks.
 */
#include "standin/catalogue/catalogue_server.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "standin/clock.h"

namespace korvel::standin {
namespace {

constexpr int kFullPercent = 100;
constexpr int kPriceStep = 100;  // Toman: a sale price is a round one.

const Json& ShopRows() {
  static const Json rows = Json::parse(
#include "standin/catalogue/store_catalogue.inc"
  );
  return rows;
}

// The gem packs of the catalogue built into the game, which it sells until it has fetched ours.
constexpr std::array<std::pair<std::string_view, int>, 6> kBuiltInGemPacks = {{
    {"korvel_gem_14900t", 175},
    {"korvel_gem_44900t", 530},
    {"korvel_gem_139900t", 1700},
    {"korvel_gem_249900t", 3200},
    {"korvel_gem_449900t", 6200},
    {"korvel_gem_599900t", 9000},
}};

}  // namespace

CatalogueServer::CatalogueServer(Router& router) : catalogue_(ShopRows()) {
  // These go in first, so that a catalogue row of the same sku overrides them.
  for (const auto& [sku, gems] : kBuiltInGemPacks) gem_packs_.emplace(sku, gems);
  KeepGemPacks();
  router.Get("/myket/storeCache/", [this](const Request&) {
    Json reply = {{"StoreVersion", Version()},     {"Timestamp", UtcNow()},
                  {"CoinShop", Json::array()},     {"GemShop", Json::array()},
                  {"OneTimeOffer", Json::array()}, {"DiscountEndTimestamp", 0}};
    // The catalogue's own keys replace the defaults above, which remain only where it has none.
    reply.update(catalogue_);
    return JsonReply(reply);
  });
}

void CatalogueServer::SetDiscount(int percent, std::int64_t ends_at) {
  for (const char* list : {"CoinShop", "GemShop"}) {
    if (!catalogue_.contains(list) || !catalogue_[list].is_array()) continue;
    for (Json& item : catalogue_[list]) {
      const int price = item.value("price", 0);
      if (percent <= 0) {
        item.erase("discount");
        continue;
      }
      // Whole division rounds down to the price step: 14900 at 30 percent off gives 10430, then
      // 10400. A result of 0 becomes 1 below.
      const int new_price =
          price * (kFullPercent - percent) / kFullPercent / kPriceStep * kPriceStep;
      item["discount"] = {{"newPrice", std::max(new_price, 1)}, {"percent", percent}};
    }
  }
  catalogue_["DiscountEndTimestamp"] = percent > 0 ? ends_at : 0;
  // Raised even when the sale is taken off, as the rows have changed then too.
  catalogue_["StoreVersion"] = Version().get<int>() + 1;
}

void CatalogueServer::Set(Json catalogue) {
  catalogue_ = std::move(catalogue);
  KeepGemPacks();
}

// The listed packs take the place of older rows of the same sku.
void CatalogueServer::KeepGemPacks() {
  const Json& packs = catalogue_.value("GemShop", Json::array());
  if (!packs.is_array()) return;
  for (const Json& pack : packs) {
    if (!pack.is_object() || !pack.value("sku", Json()).is_string()) continue;
    const Json& value = pack.value("value", Json());
    // A value that is no whole number, or is negative, is kept as 0, which GemsOf also returns for
    // an unknown sku.
    gem_packs_[pack["sku"].get<std::string>()] =
        value.is_number_integer() ? std::max(value.get<int>(), 0) : 0;
  }
}

int CatalogueServer::GemsOf(const std::string& sku) const {
  const auto pack = gem_packs_.find(sku);
  return pack == gem_packs_.end() ? 0 : pack->second;
}

}  // namespace korvel::standin
