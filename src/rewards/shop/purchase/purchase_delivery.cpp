/*
 * At scene start, asks the store for unconsumed orders, then resends the gem bookings still in the
 * log.
 */
#include "rewards/shop/purchase/purchase_delivery.h"

#include "rewards/shop/purchase/gem_booking.h"
#include "rewards/shop/purchase/shop_purchase.h"

namespace korvel {

void PurchaseDelivery::OnStart() {
  ShopPurchase::DeliverUnconsumed();
  GemBooking::SendUnbooked();
}

}  // namespace korvel

#include "moc_purchase_delivery.cpp"
