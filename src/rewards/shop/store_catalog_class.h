#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/data/record.h"

namespace korvel {

struct StoreItemDiscount {
  static constexpr int kFullPercent = 100;

  int newPrice = 0;
  int percent = 0;
  KORVEL_RECORD(StoreItemDiscount, newPrice, percent)
};

// One pack of the shop.
struct StoreItemClass {
  // Whether it has a discount worth showing.
  bool HasValidDiscount() const;

  QString sku;
  int price = 0;  // In toman.
  int value = 0;  // Coins or gems.
  std::optional<StoreItemDiscount> discount;
  KORVEL_RECORD(StoreItemClass, sku, price, value, discount)
};

using StoreItems = std::vector<StoreItemClass>;

// The catalogue as the server sends it. Times are Unix time.
struct StoreCatalogResponseClass {
  int StoreVersion = 0;
  double Timestamp = 0;  // The server's now.
  StoreItems CoinShop;
  StoreItems GemShop;
  StoreItems OneTimeOffer;
  double DiscountEndTimestamp = 0;  // 0 when no discount runs.
  KORVEL_RECORD(StoreCatalogResponseClass, StoreVersion, Timestamp, CoinShop, GemShop, OneTimeOffer,
                DiscountEndTimestamp)
};

// The catalogue as it is used and cached. A new one is the catalogue that the game comes with.
struct StoreCatalogClass {
  StoreCatalogClass();
  explicit StoreCatalogClass(const StoreCatalogResponseClass& reply);

  int StoreVersion = 0;
  StoreItems coinShop;
  StoreItems gemShop;
  StoreItems oneTimeOffer;
  double discountEndTimestamp = 0;
  KORVEL_RECORD(StoreCatalogClass, StoreVersion, coinShop, gemShop, oneTimeOffer,
                discountEndTimestamp)
};

}  // namespace korvel
