#include "rewards/shop/catalogue/catalog_validation.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace korvel {
namespace {

constexpr size_t kOneTimeOfferCount = 5;

bool IsValidStoreItem(const StoreItemClass& item) {
  if (item.sku.trimmed().isEmpty() || item.price < 1 || item.value < 1) return false;
  if (!item.discount) return true;
  const auto [new_price, percent] = *item.discount;
  return new_price >= 1 && new_price <= item.price && percent >= 0 &&
         percent <= StoreItemDiscount::kFullPercent;
}

// `skus` gathers the codes met so far: each may occur once in the whole catalogue.
bool IsValidStoreItems(const StoreItems& items, std::set<QString>& skus) {
  return !items.empty() && std::ranges::all_of(items, [&](const StoreItemClass& item) {
    return IsValidStoreItem(item) && skus.insert(item.sku).second;
  });
}

}  // namespace

bool IsValidTimestamp(double timestamp) { return std::isfinite(timestamp) && timestamp > 0; }

bool IsValidStoreCatalog(const StoreCatalogResponseClass& reply, int required_version,
                         int version_in_use) {
  if (reply.StoreVersion < required_version || reply.StoreVersion <= version_in_use) return false;
  if (!IsValidTimestamp(reply.Timestamp)) return false;
  if (reply.DiscountEndTimestamp != 0 && !IsValidTimestamp(reply.DiscountEndTimestamp))
    return false;
  if (reply.OneTimeOffer.size() < kOneTimeOfferCount) return false;
  std::set<QString> skus;
  return IsValidStoreItems(reply.CoinShop, skus) && IsValidStoreItems(reply.GemShop, skus) &&
         IsValidStoreItems(reply.OneTimeOffer, skus);
}

}  // namespace korvel
