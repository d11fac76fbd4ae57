#include "standin/catalogue/catalogue_server.h"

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

}  // namespace

CatalogueServer::CatalogueServer(Router& router) : catalogue_(ShopRows()) {
  router.Get("/myket/storeCache/", [this](const Request&) {
    Json reply = {{"StoreVersion", Version()},     {"Timestamp", UtcNow()},
                  {"CoinShop", Json::array()},     {"GemShop", Json::array()},
                  {"OneTimeOffer", Json::array()}, {"DiscountEndTimestamp", 0}};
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
      const int new_price =
          price * (kFullPercent - percent) / kFullPercent / kPriceStep * kPriceStep;
      item["discount"] = {{"newPrice", std::max(new_price, 1)}, {"percent", percent}};
    }
  }
  catalogue_["DiscountEndTimestamp"] = percent > 0 ? ends_at : 0;
  catalogue_["StoreVersion"] = Version().get<int>() + 1;
}

int CatalogueServer::GemsOf(const std::string& sku) const {
  const Json& packs = catalogue_.value("GemShop", Json::array());
  if (!packs.is_array()) return 0;
  for (const Json& pack : packs) {
    if (!pack.is_object() || pack.value("sku", Json()) != sku) continue;
    const Json& value = pack.value("value", Json());
    return value.is_number_integer() ? std::max(value.get<int>(), 0) : 0;
  }
  return 0;
}

}  // namespace korvel::standin
