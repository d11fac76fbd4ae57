/*
 * Carries a purchase from the request to the credit. StartPurchase logs what the sku is to pay and
 * then asks the store; the answer, immediate or delivered at a later start, enters through
 * OnBillingResult, which takes the currencies from that log entry or else from the catalogue.
 * Credit changes the balance and the log in one transaction, and only after it is the order
 * consumed and the finish event raised. The saved order ids keep a repeated delivery from paying
 * twice. The kind of the purchase being credited stays in run-time state, where the closing of the
 * success dialog reads it.
 */
#include "rewards/shop/purchase/shop_purchase.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

#include "core/dialog/dialog.h"
#include "core/dialog/message_menu.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "engine/core/runtime.h"
#include "platform/platform.h"
#include "rewards/shop/prompts/start_level_alarm_manager.h"
#include "rewards/shop/purchase/gem_booking.h"
#include "rewards/shop/shop.h"
#include "rewards/shop/store_catalog_repository.h"

namespace korvel {
namespace {

using Currencies = std::vector<CheckPurchaseResponseCurrenciesClass>;

// Kept for the run only, since the dialog's close callback takes no argument that could carry the
// type.
struct PurchaseState {
  PurchaseTypeEnum type = PurchaseTypeEnum::StoreRegular;
};

PurchaseState& State() { return Runtime::State<PurchaseState>(); }

// The QPointer turns null when the owner is destroyed, so a callback that captured the owner is
// not run after it.
struct GemsReceiver {
  QPointer<QObject> owner;
  std::function<void(int gems)> receive;
};

void GiveBoughtGems(int gems) {
  const GemsReceiver& receiver = Runtime::State<GemsReceiver>();
  if (receiver.owner && receiver.receive) receiver.receive(gems);
}

PurchaseLogClass& Log() { return CurrentProfile().Part<PurchaseLogClass>(); }

// Checks a number read from the profile before it is cast. It relies on StoreRegular being the
// first enumerator and SpecialOffer the last, 0 to 3 now, so a type added at either end must move
// the bound.
bool IsKnownType(int type) {
  return type >= static_cast<int>(PurchaseTypeEnum::StoreRegular) &&
         type <= static_cast<int>(PurchaseTypeEnum::SpecialOffer);
}

bool IsKnownCurrency(CurrencyIdEnum currency) {
  return currency == CurrencyIdEnum::Coin || currency == CurrencyIdEnum::Gem;
}

// The pointer leads into the list itself, so it holds only while that list stays unchanged.
const StoreItemClass* FindItem(const StoreItems& items, const QString& sku) {
  const auto found = std::ranges::find(items, sku, &StoreItemClass::sku);
  return found == items.end() ? nullptr : &*found;
}

// What the store's sheet names: the first amount, as the shop's row shows it.
Billing::Item SheetItem(const QString& sku, const Currencies& currencies) {
  // Each entry adds a part: 500 coins and 20 gems read "500 سکه و 20 پول".
  QStringList parts;
  for (const auto& [amount, currency, total] : currencies) {
    parts << QString("%1 %2").arg(amount).arg(currency == CurrencyIdEnum::Gem ? "پول" : "سکه");
  }
  const StoreCatalogClass& catalog = StoreCatalogRepository::catalog();
  int price = 0;
  for (const StoreItems* items : {&catalog.coinShop, &catalog.gemShop, &catalog.oneTimeOffer}) {
    if (const StoreItemClass* item = FindItem(*items, sku)) {
      // The same two conditions as in ShopItem::Configure, one on the item and one on its list, so
      // that the store's sheet and the shop's row name the same price.
      price = item->HasValidDiscount() && StoreCatalogRepository::HasDiscount(*items)
                  ? item->discount->newPrice
                  : item->price;
    }
  }
  // A sku found in none of the lists keeps price 0 and goes out with an empty price text.
  return {.sku = sku,
          .title = parts.join(" و "),
          .price = price > 0 ? PriceText(price) + " تومان" : QString()};
}

// The latest purchase of the sku that waits for the store, if any.
std::vector<AwaitedPurchaseClass>::iterator FindAwaited(const QString& sku) {
  auto& awaited = Log().Awaited;
  const auto found =
      std::ranges::find(awaited.rbegin(), awaited.rend(), sku, &AwaitedPurchaseClass::sku);
  // base() points one past the element found. With A, B, A waiting, the search for A stops at
  // index 2, base() is 3, and std::prev gives 2 again.
  return found == awaited.rend() ? awaited.end() : std::prev(found.base());
}

void ForgetAwaited(const QString& sku) {
  const auto found = FindAwaited(sku);
  if (found == Log().Awaited.end()) return;
  Log().Awaited.erase(found);
  ProfileHelper::SavePart<PurchaseLogClass>();
}

// The store forgets the order only once its credit is on the disk. Otherwise it delivers it again
// at the next start, which credits it unless the credit did land after all.
void ConsumeOnceSaved(const QString& order_id) {
  if (!StorageManager::IsBehind()) Platform::Get().billing->Consume(order_id);
}

// What the player is told when a payment does not go through.
Texts NoticeOf(Billing::Outcome outcome) {
  switch (outcome) {
    case Billing::Outcome::Cancelled:
      return Texts::PH_PaymentCancelled;
    case Billing::Outcome::Unavailable:
      return Texts::PH_StoreCannotKeepOrders;
    case Billing::Outcome::RecordSetAside:
      return Texts::PH_StoreRecordSetAside;
    default:
      return Texts::PH_PaymentFailed;
  }
}

QString AddedText(CurrencyIdEnum currency) {
  return LanguageManager::GetText(currency == CurrencyIdEnum::Gem ? Texts::PH_GemAdded
                                                                  : Texts::PH_CoinAdded);
}

}  // namespace

// There is one receiver at a time: a later call replaces the earlier one.
void ReceiveBoughtGems(QObject* owner, std::function<void(int gems)> receive) {
  Runtime::State<GemsReceiver>() = {owner, std::move(receive)};
}

std::optional<Currencies> ShopPurchase::CatalogueCurrencies(const QString& sku) {
  const StoreCatalogClass& catalog = StoreCatalogRepository::catalog();
  const auto of = [&](const StoreItems& items,
                      CurrencyIdEnum currency) -> std::optional<Currencies> {
    const StoreItemClass* item = FindItem(items, sku);
    // An item worth less than 1 counts as not sold, so no payment is started for it from the
    // catalogue.
    if (!item || item->value < 1) return std::nullopt;
    return Currencies{{.Amount = item->value, .CurrencyId = currency}};
  };
  if (auto coins = of(catalog.coinShop, CurrencyIdEnum::Coin)) return coins;
  if (auto gems = of(catalog.gemShop, CurrencyIdEnum::Gem)) return gems;
  return of(catalog.oneTimeOffer, CurrencyIdEnum::Coin);
}

void ShopPurchase::StartPurchase(const QString& sku, PurchaseTypeEnum type,
                                 std::optional<Currencies> currencies) {
  // Only a missing list is filled from the catalogue; an empty one given by the caller stays
  // empty.
  if (!currencies) currencies = CatalogueCurrencies(sku);
  if (sku.trimmed().isEmpty() || !currencies) {
    qWarning().noquote() << "No purchase of" << sku << "since the catalogue does not sell it";
    return;
  }
  Billing* billing = Platform::Get().billing.get();
  // Leaves before anything is logged, so no entry waits for a store that was never asked.
  if (!billing) return;
  // Saved before the store is asked, so that a payment delivered after a restart still knows
  // what it pays for.
  Log().Awaited.push_back({sku, static_cast<int>(type), *currencies});
  ProfileHelper::SavePart<PurchaseLogClass>();
  billing->Purchase(SheetItem(sku, *currencies), Billing::Kind::Consumable, &OnBillingResult);
}

void ShopPurchase::DeliverUnconsumed() {
  if (Billing* billing = Platform::Get().billing.get())
    billing->DeliverUnconsumed(&OnBillingResult);
}

void ShopPurchase::OnBillingResult(const Billing::Result& result) {
  // With no profile there is no log to credit. The order is not consumed, so the store can deliver
  // it again.
  if (!FindCurrentProfile()) return;
  if (result.outcome != Billing::Outcome::Purchased) {
    if (!result.message.isEmpty())
      qInfo().noquote() << "The payment for" << result.sku << "ended:" << result.message;
    ForgetAwaited(result.sku);
    ShowNotice(NoticeOf(result.outcome));
    return;
  }
  // The order id is what marks a payment as credited, so without one nothing is paid out.
  if (result.order_id.isEmpty()) {
    qWarning().noquote() << "A payment for" << result.sku << "came without its order";
    return;
  }
  // Credited earlier but delivered again, as when the save was behind at the time. Only the
  // consuming is repeated: no dialog and no finish event.
  if (std::ranges::count(Log().CreditedOrders, result.order_id) > 0) {
    ConsumeOnceSaved(result.order_id);
    return;
  }
  // What was logged at the start of the purchase comes before the catalogue, which may have
  // changed since the player paid.
  const auto awaited = FindAwaited(result.sku);
  std::optional<Currencies> currencies;
  PurchaseTypeEnum type = PurchaseTypeEnum::StoreRegular;
  if (awaited != Log().Awaited.end()) {
    currencies = awaited->currencies;
    // An unknown number leaves StoreRegular, for which closing the dialog leads to nothing more.
    if (IsKnownType(awaited->type)) type = static_cast<PurchaseTypeEnum>(awaited->type);
  } else {
    currencies = CatalogueCurrencies(result.sku);
  }
  if (!currencies) {
    // Kept by the store, to be credited once a catalogue names the sku again.
    qWarning().noquote() << "A payment for" << result.sku << "that the catalogue does not name";
    return;
  }
  // Set before the credit, because that opens the dialog whose closing reads it.
  State().type = type;
  const PurchaseResult credit{result.sku, result.order_id, *currencies, result.signature};
  if (currencies->size() == 1) {
    SetCurrencyPurchaseValue(credit);
  } else {
    SetBundlePurchaseValue(credit);
  }
  ConsumeOnceSaved(result.order_id);
  OnPurchaseFinish(result.sku);
}

bool ShopPurchase::Credit(const PurchaseResult& result) {
  PurchaseLogClass& log = Log();
  if (std::ranges::count(log.CreditedOrders, result.order_id) > 0) return false;
  // Open until the function returns, so the coins, the order id and the removal of the awaited
  // entry are saved together. Apart, a stop between them could leave coins paid for an order not
  // yet remembered.
  const StorageManager::Transaction together;
  int gems = 0;
  for (const auto& [amount, currency, total] : result.currencies) {
    // An entry that cannot be credited is skipped without failing the order, which still counts as
    // credited.
    if (amount < 1 || !IsKnownCurrency(currency)) continue;
    if (currency == CurrencyIdEnum::Coin) {
      SoomlaAccess::SetCoin(amount, true, true);
    } else {
      // Summed over the entries, so that an order makes a single booking: 20 and 30 gems are
      // reported as 50.
      gems += amount;
    }
  }
  if (const auto awaited = FindAwaited(result.sku); awaited != log.Awaited.end()) {
    log.Awaited.erase(awaited);
  }
  log.CreditedOrders.push_back(result.order_id);
  // A call adds one id, so dropping one from the front is enough: the 201st pushes out the oldest.
  if (log.CreditedOrders.size() > PurchaseLogClass::kMostCreditedOrders) {
    log.CreditedOrders.erase(log.CreditedOrders.begin());
  }
  if (gems > 0) log.UnbookedGems.push_back({result.order_id, result.sku, gems, result.signature});
  ProfileHelper::SavePart<PurchaseLogClass>();
  // Comes after the log is filled, since SendUnbooked walks the log to find what to report.
  if (gems > 0) {
    GiveBoughtGems(gems);
    GemBooking::SendUnbooked();
  }
  return true;
}

void ShopPurchase::SetCurrencyPurchaseValue(const PurchaseResult& result) {
  if (result.currencies.empty()) return;
  // Narrowed to the first entry, so that Credit pays exactly what the dialog below names, even if
  // the list is longer.
  const PurchaseResult first{
      result.sku, result.order_id, {result.currencies.front()}, result.signature};
  if (!Credit(first)) return;
  const auto& [amount, currency, total] = first.currencies.front();
  if (amount < 1 || !IsKnownCurrency(currency)) return;
  ShowSuccess(AddedText(currency) + ' ' + QString::number(amount));
}

void ShopPurchase::SetBundlePurchaseValue(const PurchaseResult& result) {
  if (result.currencies.empty() || !Credit(result)) return;
  QStringList lines;
  for (const auto& [amount, currency, total] : result.currencies) {
    // The same test as in Credit, so the dialog lists just what was added: 100 coins and 0 gems
    // give one line.
    if (amount >= 1 && IsKnownCurrency(currency))
      lines << AddedText(currency) + ' ' + QString::number(amount);
  }
  if (!lines.isEmpty()) ShowSuccess(lines.join('\n'));
}

void ShopPurchase::ShowSuccess(const QString& message) {
  ShowDialog({.message = message,
              .type = DialogBoxTypeEnum::Message,
              .on_close = &OnClosePurchaseMessage,
              .title = LanguageManager::GetText(Texts::PH_SuccessShop)});
}

void ShopPurchase::OnClosePurchaseMessage() {
  switch (State().type) {
    case PurchaseTypeEnum::SpecialOffer:
      MessageMenu::Close();
      break;
    case PurchaseTypeEnum::OneTimeOffer:
      // The pack was offered before a level, and the level's start has been waiting for this
      // dialog to close.
      if (StartLevelAlarmManager::Instance) StartLevelAlarmManager::Instance->OnFinish();
      break;
    default:
      break;
  }
}

void ShopPurchase::OnPurchaseFinish(const QString& sku) { OnPurchaseFinishCallback().Raise(sku); }

PurchaseTypeEnum ShopPurchase::PurchaseType() { return State().type; }

}  // namespace korvel
