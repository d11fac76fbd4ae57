/*
 * Puts the shop's parts behind free functions, so that callers need none of its classes. Most
 * calls pass straight on to the menu, the purchase code or a manager's instance. The discount
 * functions cope with a manager that is not there, while those for special offers, level prompts
 * and the player's level need theirs to exist already. The purchase event is kept here, in the
 * run's state, and ShopPurchase raises it after a credit.
 */
#include "rewards/shop/shop.h"

#include "core/profile/old_special_offer_class.h"
#include "core/time/unix_time.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "rewards/shop/catalogue/store_catalog_gate.h"
#include "rewards/shop/discount_manager.h"
#include "rewards/shop/hats/point_manager.h"
#include "rewards/shop/offers/new_special_offer_class.h"
#include "rewards/shop/offers/special_offer_manager.h"
#include "rewards/shop/prompts/start_level_alarm_manager.h"
#include "rewards/shop/purchase/shop_purchase.h"
#include "rewards/shop/shop_menu.h"

namespace korvel {

void ShowShop(bool gems) { ShopMenu::ShowShopMenu(gems); }

void ApplyCachedShopCatalogue() { StoreCatalogGate::ApplyCachedCatalog(); }

void CheckStoreVersion(int store_version, double timestamp, std::function<void(bool)> done) {
  // Answers false at once, so that a caller waiting for `done` is not left hanging.
  if (!DiscountManager::Instance) {
    if (done) done(false);
    return;
  }
  DiscountManager::Instance->Catalogue.CheckStoreVersion(store_version, timestamp, std::move(done));
}

void StartPurchase(const QString& sku, PurchaseTypeEnum type) {
  // No currencies are passed, which makes ShopPurchase look them up in the catalogue.
  ShopPurchase::StartPurchase(sku, type);
}

void StartPurchase(const QString& sku, PurchaseTypeEnum type,
                   std::vector<CheckPurchaseResponseCurrenciesClass> currencies) {
  ShopPurchase::StartPurchase(sku, type, std::move(currencies));
}

bool ShopDiscountBadgeShown() {
  return DiscountManager::Instance && DiscountManager::Instance->CoinBadgeShown();
}

void OnShopDiscountBadgeChange(QObject* owner, std::function<void(bool)> show) {
  // Without the manager the listener is not kept for later, so register once the manager exists.
  if (DiscountManager::Instance)
    DiscountManager::Instance->OnCoinBadgeChange.Add(owner, std::move(show));
}

Event<QString>& OnPurchaseFinishCallback() {
  // A type of its own, because the run's state is looked up by type and a bare Event<QString>
  // could be shared with another use.
  struct PurchaseEvents {
    Event<QString> finished;
  };
  return Runtime::State<PurchaseEvents>().finished;
}

void ShowSpecialOffer() {
  SpecialOfferManager::Instance->ShowSpecialOffer([] {});
}

void ShowSpecialOffer(const Action& on_close) {
  SpecialOfferManager::Instance->ShowSpecialOffer(on_close);
}

void StartSpecialOffers(double now, const OffersStartSection& section) {
  SpecialOfferManager& offers = *SpecialOfferManager::Instance;
  // Added before the service starts, so that it already has the new offers when it looks for one
  // to run.
  offers.AddServerOffers(now, section.so);
  offers.StartOfferService(now);
}

void SetSpecialOfferButton(TimerLabelHandler* button) {
  SpecialOfferManager::Instance->SetMainMenuTimerBtn(button);
}

bool CheckLevelStartPrompt(int season_id, int level_id, const QString& level_number,
                           const std::function<void()>& start_level) {
  return StartLevelAlarmManager::Instance->CheckLevel(season_id, level_id, level_number,
                                                      start_level);
}

void StartRateIntent(const QString& start_from) {
  // The empty action means that nothing follows the player's return except what the manager does
  // itself.
  StartLevelAlarmManager::Instance->StartRateIntent(/*alarm_by_msg_system=*/false, start_from, {});
}

PointClass PlayerCurrentPoint() { return PointManager::Instance->PLayerCurentPoint(); }

int PlayerLastScore() { return PointManager::Instance->GetLastScore(); }

std::optional<PointClass> PlayerLevelUpCheck() { return PointManager::Instance->LevelUpCheck(); }

void AddWelcomeOffer(const OldSpecialOfferClass& from) {
  NewSpecialOfferClass offer;
  offer.id = SpecialOfferManager::kNewUserSpecialOfferKey;
  offer.sku = from.sku;
  offer.item_id = from.id;
  offer.price = from.pr;
  offer.description = "فرصت را از دست ندهید";
  // Taken from the game's UTC clock, as the reply's offer gives a duration but no start here.
  // AddOffer gets the same value as its present time, so the offer begins at that very moment.
  offer.start_time = ConvertToUnixTimestamp(Runtime::Get().Clock().UtcNow());
  offer.expiration_duration = from.et;
  offer.notifications_times = from.ln;
  offer.currencies = {{.Amount = from.cc, .CurrencyId = CurrencyIdEnum::Coin}};
  SpecialOfferManager::Instance->AddOffer(offer.start_time, offer, /*set_ex_time=*/false);
}

}  // namespace korvel
