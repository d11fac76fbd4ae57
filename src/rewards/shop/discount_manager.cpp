/*
 * Turns a catalogue and a server time into one countdown for each shop and a badge for coin
 * discounts. Each catalogue applied starts or stops both countdowns anew. One that runs out raises
 * its shop's finish event, and for coins the badge is taken off first.
 */
#include "rewards/shop/discount_manager.h"

#include "rewards/shop/store_catalog_repository.h"

namespace korvel {

void DiscountManager::ApplyServer(const StoreCatalogClass& catalog, const ServerTime& server_time) {
  if (Instance) Instance->Apply(catalog, server_time);
}

void DiscountManager::Apply(const StoreCatalogClass& catalog, const ServerTime& server_time) {
  // The end is the catalogue in use's, as HasDiscount reads it.
  const double end = StoreCatalogRepository::catalog().discountEndTimestamp;
  if (StoreCatalogRepository::HasDiscount(catalog.coinShop)) {
    SetCoinBadge(true);
    CoinDiscountTimer->StartTimerAt(end, server_time,
                                    Weak(this, &DiscountManager::OnCoinDiscountFinish));
  } else {
    SetCoinBadge(false);
    CoinDiscountTimer->StopTimer();
  }
  if (StoreCatalogRepository::HasDiscount(catalog.gemShop)) {
    GemDiscountTimer->StartTimerAt(end, server_time,
                                   Weak(this, &DiscountManager::OnGemDiscountFinish));
  } else {
    GemDiscountTimer->StopTimer();
  }
}

void DiscountManager::SetCoinBadge(bool shown) {
  // The event is raised only on a change, so applying the same catalogue twice stays silent, and
  // listeners already find the new value in CoinBadgeShown.
  if (std::exchange(coin_badge_, shown) != shown) OnCoinBadgeChange.Raise(shown);
}

void DiscountManager::OnCoinDiscountFinish() {
  SetCoinBadge(false);
  OnCoinDiscountFinishCallback.Raise();
}

void DiscountManager::OnGemDiscountFinish() { OnGemDiscountFinishCallback.Raise(); }

}  // namespace korvel

#include "moc_discount_manager.cpp"
