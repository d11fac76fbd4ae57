/*
 * Decides whether a shop catalogue can be used, as a whole: one bad item, list or date rejects all
 * of it. A server's reply and the cached copy share the checks of AreValidLists and differ in what
 * is asked of their version and timestamp.
 */
#include "rewards/shop/catalogue/catalog_validation.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace korvel {
namespace {

constexpr size_t kOneTimeOfferCount = 5;
// Beyond these a value is a server's mistake, not a price or a pack anyone would sell.
constexpr int kMostPrice = 100'000'000;           // Toman.
constexpr int kMostValue = 10'000'000;            // Coins or gems.
constexpr double kLatestTimestamp = 32503680000;  // The year 3000.

bool IsValidStoreItem(const StoreItemClass& item) {
  if (item.sku.trimmed().isEmpty()) return false;
  if (item.price < 1 || item.price > kMostPrice || item.value < 1 || item.value > kMostValue) {
    return false;
  }
  if (!item.discount) return true;
  const auto [new_price, percent] = *item.discount;
  // The new price may equal the old one: for a price of 1000, 1000 passes and 1001 does not. The
  // percent is not compared with the two prices.
  return new_price >= 1 && new_price <= item.price && percent >= 0 &&
         percent <= StoreItemDiscount::kFullPercent;
}

// `skus` gathers the codes met so far: each may occur once in the whole catalogue.
bool IsValidStoreItems(const StoreItems& items, std::set<QString>& skus) {
  return !items.empty() && std::ranges::all_of(items, [&](const StoreItemClass& item) {
    // The insertion fails for a code already met, in this list or an earlier one.
    return IsValidStoreItem(item) && skus.insert(item.sku).second;
  });
}

bool AreValidLists(const StoreItems& coins, const StoreItems& gems, const StoreItems& one_time,
                   double discount_end) {
  // 0 is let through here, although IsValidTimestamp refuses it.
  if (discount_end != 0 && !IsValidTimestamp(discount_end)) return false;
  if (one_time.size() < kOneTimeOfferCount) return false;
  std::set<QString> skus;
  return IsValidStoreItems(coins, skus) && IsValidStoreItems(gems, skus) &&
         IsValidStoreItems(one_time, skus);
}

}  // namespace

bool IsValidTimestamp(double timestamp) {
  return std::isfinite(timestamp) && timestamp > 0 && timestamp < kLatestTimestamp;
}

bool IsValidStoreCatalog(const StoreCatalogResponseClass& reply, int required_version,
                         int version_in_use) {
  // A reply must be newer than the catalogue in use, not just recent enough: with 7 required and 7
  // in use, 7 is refused and 8 passes.
  if (reply.StoreVersion < required_version || reply.StoreVersion <= version_in_use) return false;
  if (!IsValidTimestamp(reply.Timestamp)) return false;
  return AreValidLists(reply.CoinShop, reply.GemShop, reply.OneTimeOffer,
                       reply.DiscountEndTimestamp);
}

bool IsValidStoreCatalog(const StoreCatalogClass& cached) {
  // Version 0 is accepted for a cached copy.
  return cached.StoreVersion >= 0 &&
         AreValidLists(cached.coinShop, cached.gemShop, cached.oneTimeOffer,
                       cached.discountEndTimestamp);
}

}  // namespace korvel
