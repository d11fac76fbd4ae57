#pragma once

#include "engine/data/record.h"

namespace korvel {

enum class CurrencyIdEnum { Coin, Gem };

// One amount that a pack or an offer credits.
struct CheckPurchaseResponseCurrenciesClass {
  int Amount = 0;
  CurrencyIdEnum CurrencyId = CurrencyIdEnum::Coin;
  int TotalAmount = 0;
  KORVEL_RECORD(CheckPurchaseResponseCurrenciesClass, Amount, CurrencyId, TotalAmount)
};

}  // namespace korvel
