#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/billing.h"
#include "rewards/shop/purchase/purchase_log_class.h"
#include "rewards/shop/shop.h"

namespace korvel {

// The purchase side: it hands a sku to the store and credits what the store reports as paid, once
// per order, whether the order comes at once, twice, or only after a restart.
class ShopPurchase {
 public:
  // What one paid order credits.
  struct PurchaseResult {
    QString sku;
    QString order_id;
    std::vector<CheckPurchaseResponseCurrenciesClass> currencies;
    QString signature;  // The store's, for the game server.
  };

  // Nothing when the catalogue does not sell the sku: coins for a coin pack or a one-time pack,
  // gems for a gem pack.
  static std::optional<std::vector<CheckPurchaseResponseCurrenciesClass>> CatalogueCurrencies(
      const QString& sku);

  static void StartPurchase(
      const QString& sku, PurchaseTypeEnum type,
      std::optional<std::vector<CheckPurchaseResponseCurrenciesClass>> currencies = std::nullopt);
  // The store's answer, at once or delivered again at a later start.
  static void OnBillingResult(const Billing::Result& result);
  // Asks the store for the orders paid and never credited, as after a kill.
  static void DeliverUnconsumed();

  // A pack of one currency: its first entry is credited.
  static void SetCurrencyPurchaseValue(const PurchaseResult& result);
  // Every entry in order, with one success dialog of a line each. An empty list credits nothing.
  static void SetBundlePurchaseValue(const PurchaseResult& result);
  static void OnClosePurchaseMessage();
  static void OnPurchaseFinish(const QString& sku);

  // The kind of the purchase last credited.
  static PurchaseTypeEnum PurchaseType();

 private:
  // Credits the order and remembers it, in one transaction. False when it was credited before.
  static bool Credit(const PurchaseResult& result);
  static void ShowSuccess(const QString& message);
};

}  // namespace korvel
