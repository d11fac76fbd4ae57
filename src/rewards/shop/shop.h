#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/profile/old_special_offer_class.h"
#include "engine/core/event.h"
#include "engine/data/record.h"
#include "engine/widgets/sprite.h"
#include "rewards/shop/currency.h"
#include "rewards/shop/purchase/purchase_log_class.h"

namespace korvel {

class TimerLabelHandler;

// What the rest of the game may ask of the shop, its offers and the player's level.

// The coin shop, or the gem shop of the online mode.
void ShowShop(bool gems);

// Puts the catalogue of an earlier run to use, so that the shop need not wait for the server.
void ApplyCachedShopCatalogue();
// Sets the catalogue's clock to the server's `timestamp`, and fetches a newer catalogue when it is
// older than `store_version`; `done` hears whether it is up to date. Whoever comes while a fetch
// runs waits for that one.
void CheckStoreVersion(int store_version, double timestamp, std::function<void(bool)> done = {});

// Why a purchase was started; what the success dialog's closing leads to depends on it.
enum class PurchaseTypeEnum { StoreRegular, Discount, OneTimeOffer, SpecialOffer };

// Has the store take the player's payment for `sku`. Once paid, what the catalogue gives for that
// sku is credited (coins for a coin pack or a one-time pack, gems for a gem pack), the success
// dialog shows, and OnPurchaseFinishCallback is raised. A failed or cancelled payment changes
// nothing. A sku that the catalogue does not sell is not offered to the store at all.
void StartPurchase(const QString& sku, PurchaseTypeEnum type);
// The same for an offer that names what it gives. An empty list credits nothing.
void StartPurchase(const QString& sku, PurchaseTypeEnum type,
                   std::vector<CheckPurchaseResponseCurrenciesClass> currencies);

// Bought gems go to the online duel's balance: `receive` hears the gems of each purchase, while
// `owner` lives.
void ReceiveBoughtGems(QObject* owner, std::function<void(int gems)> receive);

// Raised with the sku once a purchase of it has been paid and credited.
Event<QString>& OnPurchaseFinishCallback();

// Whether the main menu's shop button wears its discount badge: while coin packs are on sale.
bool ShopDiscountBadgeShown();
// `show` hears each change of it while `owner` lives.
void OnShopDiscountBadgeChange(QObject* owner, std::function<void(bool)> show);

// The registered player's special offer, when one runs; `on_close` follows it, or comes at once.
void ShowSpecialOffer();
void ShowSpecialOffer(const Action& on_close);

// What the start reply holds for the special offers.
struct OffersStartSection {
  std::vector<OldSpecialOfferClass> so;
  KORVEL_RECORD(OffersStartSection, so)
};

// Takes in the start reply's offers, of its time `now`, and runs the one that is due.
void StartSpecialOffers(double now, const OffersStartSection& section);
// The main menu's button of the running offer, which shows its time left.
void SetSpecialOfferButton(TimerLabelHandler* button);

// The offer that a new account brings, as the registration reply describes it.
void AddWelcomeOffer(const OldSpecialOfferClass& from);

// Asks whether a prompt (a rating request or a one-time pack) comes before this level. True when
// one shows; `start_level` then runs when it closes.
bool CheckLevelStartPrompt(int season_id, int level_id, const QString& level_number,
                           const std::function<void()>& start_level);

// Opens the game's page in the store, to rate it; the first return from there pays the rating's
// coins, once for good. `start_from` names the button, for analytics.
void StartRateIntent(const QString& start_from);

// The player's level, worn as a hat.
struct PointClass {
  Sprite Hat;
};

PointClass PlayerCurrentPoint();
int PlayerLastScore();
// Raises the level if the season just finished is one that does, so ask once per season.
std::optional<PointClass> PlayerLevelUpCheck();

}  // namespace korvel
