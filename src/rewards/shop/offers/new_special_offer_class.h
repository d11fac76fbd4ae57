#pragma once

#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "rewards/shop/currency.h"

namespace korvel {

// A special offer as the phone keeps it.
struct NewSpecialOfferClass {
  QString id;  // Empty for no offer.
  QString sku;
  QString item_id;
  QString price;
  QString description;
  double start_time = 0;
  double expiration_duration = 0;
  std::vector<int> notifications_times;  // Seconds before the end.
  std::vector<CheckPurchaseResponseCurrenciesClass> currencies;
  double expire_time = 0;  // Tehran timestamp; 0 until the countdown first starts.
  double current_timestamp = 0;
  KORVEL_RECORD(NewSpecialOfferClass, id, sku, item_id, price, description, start_time,
                expiration_duration, notifications_times, currencies, expire_time,
                current_timestamp)
};

}  // namespace korvel
