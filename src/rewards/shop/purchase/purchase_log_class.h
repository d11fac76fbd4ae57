#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "rewards/shop/currency.h"

namespace korvel {

// A purchase handed to the store and not yet answered: what it is to credit once paid, even when
// the payment is only delivered after a restart.
struct AwaitedPurchaseClass {
  QString sku;
  int type = 0;  // A PurchaseTypeEnum.
  std::vector<CheckPurchaseResponseCurrenciesClass> currencies;
  KORVEL_RECORD(AwaitedPurchaseClass, sku, type, currencies)
};

// Gems credited here that the game server, which keeps the player's gems, has not confirmed yet.
struct UnbookedGemOrderClass {
  QString order_id;
  QString sku;
  int gems = 0;
  QString signature;  // The store's, which the game server checks.
  KORVEL_RECORD(UnbookedGemOrderClass, order_id, sku, gems, signature)
};

// The profile's record of purchases. Each order the store delivers is credited once: its id is
// saved in the same transaction as what it paid.
struct PurchaseLogClass {
  static constexpr size_t kMostCreditedOrders = 200;

  std::vector<AwaitedPurchaseClass> Awaited;
  std::vector<QString> CreditedOrders;  // The latest last.
  std::vector<UnbookedGemOrderClass> UnbookedGems;
  KORVEL_RECORD(PurchaseLogClass, Awaited, CreditedOrders, UnbookedGems)
};

}  // namespace korvel
