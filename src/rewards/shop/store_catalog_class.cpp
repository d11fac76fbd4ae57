/*
 * Supplies the catalogue that the game starts with, converts a server reply into the form that is
 * used and cached, and decides whether an item's discount makes sense.
 */
#include "rewards/shop/store_catalog_class.h"

namespace korvel {

// For a price of 14900, a new price of 11920 with 20 percent passes, while a new price of 14900 or
// 0 does not.
bool StoreItemClass::HasValidDiscount() const {
  return discount && discount->percent >= 1 &&
         discount->percent <= StoreItemDiscount::kFullPercent && discount->newPrice > 0 &&
         discount->newPrice < price;
}

StoreCatalogClass::StoreCatalogClass() : coinShop{
{"korvel_coin_14900t_1", 14900, 750},
{"korvel_coin_38900t", 38900, 2000},
{"korvel_coin_129900t", 129900, 7150},
{"korvel_coin_259900t", 259900, 15000},
{"korvel_coin_449900t", 449900, 27000},
{"korvel_coin_599900t", 599900, 39000},
},
gemShop{
{"korvel_gem_14900t", 14900, 175},
{"korvel_gem_44900t", 44900, 530},
{"korvel_gem_139900t", 139900, 1700},
{"korvel_gem_249900t", 249900, 3200},
{"korvel_gem_449900t", 449900, 6200},
{"korvel_gem_599900t", 599900, 9000},
},
oneTimeOffer{
{"korvel_coin_ono_19900t_1", 19900, 1250},
{"korvel_coin_ono_29900t_1", 29900, 1850},
{"korvel_coin_ono_59900t_1", 59900, 3700},
{"korvel_coin_ono_99900t", 99900, 6500},
{"korvel_coin_ono_149900t", 149900, 9500},
} {}

// The reply's Timestamp is not carried over: the catalogue keeps the end of the discounts, not the
// time of sending.
StoreCatalogClass::StoreCatalogClass(const StoreCatalogResponseClass& reply)
    : StoreVersion(reply.StoreVersion),
      coinShop(reply.CoinShop),
      gemShop(reply.GemShop),
      oneTimeOffer(reply.OneTimeOffer),
      discountEndTimestamp(reply.DiscountEndTimestamp) {}

}  // namespace korvel
