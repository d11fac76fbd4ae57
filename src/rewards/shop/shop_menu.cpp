/*
 * Fills the coin and gem pages from the catalogue, drops the chosen one into view and hands a
 * tapped row's sku to ShopPurchase. Rows are bound when the menu is enabled, and again when an
 * open menu changes page; ItemCatalog keeps the item behind each row for the tap. PopIn takes over
 * the top bar, and OnDisable gives it back. Tweening holds off the back button while the page
 * moves, and Leaving stops purchases while it goes out.
 */
#include "rewards/shop/shop_menu.h"

#include "core/analytics/analytics_manager.h"
#include "core/chrome/top_bar_handler.h"
#include "core/menus/menu_manager.h"
#include "core/text/fa.h"
#include "core/text/format.h"
#include "engine/animation/tween.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "rewards/shop/discount_manager.h"
#include "rewards/shop/purchase/shop_purchase.h"
#include "rewards/shop/store_catalog_repository.h"

namespace korvel {
namespace {

// The header waits 0.5 and grows for 0.5, so it is done at 1, just as the page's drop of kDropTime
// ends.
constexpr double kHeaderDelay = 0.5;
constexpr double kHeaderTime = 0.5;
constexpr double kDropFrom = 600;
constexpr double kDropTime = 1;
constexpr double kExitTo = -800;
constexpr double kExitTime = 0.5;
constexpr double kOvershoot = 2;
constexpr double kRowTime = 0.5;
// Between the starts of neighbouring rows: the fourth begins at 0.3 and is full size at 0.8.
constexpr double kRowInterval = 0.1;

constexpr char kCoinUnit[] = "سکه";
constexpr char kGemUnit[] = "پول";
constexpr char kPriceUnit[] = "تومان";

// Read as the amount, then its unit.
QString Shaped(const QString& unit, const QString& amount) {
  return Fa::faConvert(unit) + ' ' + amount;
}

DiscountManager* Discounts() { return DiscountManager::Instance; }

}  // namespace

void ShopItem::Configure(const StoreItemClass& item, const QString& unit, bool discount_active) {
  PriceLabel->SetText(Shaped(kPriceUnit, PriceText(item.price)));
  ValueLabel->SetText(Shaped(unit, QString::number(item.value)));
  // Both are needed: the list's discount must be running and the item must have a valid one. Only
  // then is item.discount read.
  const bool discount = discount_active && item.HasValidDiscount();
  if (discount) {
    NewCostItem->SetText(PriceText(item.discount->newPrice));
    DiscontPercentItem->SetText(QString::number(item.discount->percent));
  }
  SetDiscount(discount);
}

void ShopItem::SetDiscount(bool discount) {
  OfferPanel->setVisible(discount);
  // The signal goes out only when the value really changes, so refreshing a row in the same state
  // stays silent.
  if (std::exchange(Discount, discount) != discount) emit discountChanged();
}

void ShopItem::PurchaseBtn() {
  const StoreItemClass* item = MainShop ? MainShop->ItemOf(this) : nullptr;
  // Also covers a tap during the exit slide, when the rows are still on the screen.
  if (!item || item->sku.isEmpty() || MainShop->Leaving) return;
  ShopPurchase::StartPurchase(
      item->sku, Discount ? PurchaseTypeEnum::Discount : PurchaseTypeEnum::StoreRegular);
  if (OfferPanel->isVisible()) {
    AnalyticsManager::DesignEvent(
        QString("shop:off:click:v%1:item_%2").arg(Runtime::Get().AppVersion()).arg(idItem));
  }
}

void ShopMenu::ShowShopMenu(bool is_gem_shop) {
  ShopMenu& shop = Get();
  if (shop.IsActive()) {
    if (shop.IsGemShop == is_gem_shop) return;
    // An open menu does not pass through OnEnable again, so its rows are refreshed here before the
    // other page drops in.
    shop.RefreshRows();
  } else {
    Show();
  }
  shop.PopIn(is_gem_shop);
}

// Taken before any tween moves the page; the drop and the exit are both measured from it.
void ShopMenu::OnCreate() { rest_position_ = LocalPosition(ShopPos); }

void ShopMenu::OnEnable() { RefreshRows(); }

void ShopMenu::OnDisable() {
  Leaving = false;
  if (DiscountManager* discounts = Discounts()) {
    // Undoes what BindDiscountLabels registered, so that a discount ending later does not reach a
    // closed menu.
    discounts->OnCoinDiscountFinishCallback.RemoveAll(this);
    discounts->OnGemDiscountFinishCallback.RemoveAll(this);
  }
  CoinShop->setVisible(false);
  GemShop->setVisible(false);
  // The bar goes back as it was, unless the screen that comes has set its own meanwhile.
  if (const auto bar = std::exchange(top_bar_before_, std::nullopt);
      bar && TopBarHandler::Instance && TopBarHandler::Instance->Changes() == top_bar_set_) {
    TopBarHandler::Instance->SetTopBar(bar->setting, bar->shop, bar->online_shop);
  }
}

void ShopMenu::PopIn(bool is_gem_shop) {
  // Set until the drop completes, so that the back button cannot start a second move of the same
  // page.
  Tweening = true;
  Header->setScale(0);
  Tween::Scale(Header, 1, kHeaderTime).Delay(kHeaderDelay).Ease(OutBack());
  SetLocalPosition(ShopPos, rest_position_ + QPointF(0, kDropFrom));
  Tween::Move(ShopPos, rest_position_, kDropTime)
      .Ease(OutBack(kOvershoot))
      .Essential()
      .OnComplete(this, [this] { Tweening = false; });
  const QList<ShopItem*>& rows = is_gem_shop ? GemShopItems : CoinShopItems;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    rows[i]->setScale(0);
    Tween::Scale(rows[i], 1, kRowTime).Delay(kRowInterval * static_cast<double>(i));
  }
  CoinShop->setVisible(!is_gem_shop);
  GemShop->setVisible(is_gem_shop);
  // The balance that the page sells shows above it, whatever the screen below showed.
  if (TopBarHandler* bar = TopBarHandler::Instance) {
    // Saved only on the first page of an opening. After a change of page the bar already shows the
    // shop's own buttons, and saving those would lose what the screen below had.
    if (!top_bar_before_) {
      top_bar_before_ = TopBar{bar->SettingBtn->isVisible(), bar->ShopBtn->isVisible(),
                               bar->OnlineShopBtn->isVisible()};
    }
    bar->SetTopBar(/*setting=*/false, /*shop=*/!is_gem_shop, /*online_shop=*/is_gem_shop);
    // Read after SetTopBar, so that the menu's own change is included in the number that OnDisable
    // compares.
    top_bar_set_ = bar->Changes();
  }
  IsGemShop = is_gem_shop;
  emit pageChanged();
}

void ShopMenu::RefreshRows() {
  // Otherwise a row left without an item by a shorter catalogue could still sell its old one.
  ItemCatalog.clear();
  const StoreCatalogClass& catalog = StoreCatalogRepository::catalog();
  ConfigurePage(CoinShopItems, catalog.coinShop, kCoinUnit);
  ConfigurePage(GemShopItems, catalog.gemShop, kGemUnit);
  BindDiscountLabels();
}

void ShopMenu::ConfigurePage(const QList<ShopItem*>& rows, const StoreItems& items,
                             const QString& unit) {
  const bool discount_active = StoreCatalogRepository::HasDiscount(items);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    ShopItem* row = rows[i];
    // With six rows and four items, the last two rows are hidden. Items beyond the number of rows
    // are not shown.
    const bool has_item = static_cast<size_t>(i) < items.size();
    row->setVisible(has_item);
    if (!has_item) continue;
    row->Configure(items[i], unit, discount_active);
    // A copy, so a tap finds the sku that the row was filled with even if the catalogue has been
    // replaced meanwhile.
    ItemCatalog[row] = items[i];
  }
}

void ShopMenu::BindDiscountLabels() {
  DiscountManager* discounts = Discounts();
  const StoreCatalogClass& catalog = StoreCatalogRepository::catalog();
  const auto bind = [&](NewTimerLabelHandler* label, const StoreItems& items,
                        NewTimerHandler* countdown, Event<>& finish,
                        void (ShopMenu::*on_finish)()) {
    const bool discount = discounts && StoreCatalogRepository::HasDiscount(items);
    if (!label) return;
    if (discount) {
      label->Init(countdown);
      // Removed first, because a refresh of an open menu comes here again and would register the
      // handler twice.
      finish.Remove(this, on_finish);
      finish.Add(this, on_finish);
    }
    label->setVisible(discount);
  };
  // The countdowns belong to the manager, so without it there is nothing to bind and both labels
  // are hidden.
  if (!discounts) {
    if (CoinDiscountLabel) CoinDiscountLabel->setVisible(false);
    if (GemDiscountLabel) GemDiscountLabel->setVisible(false);
    return;
  }
  bind(CoinDiscountLabel, catalog.coinShop, discounts->CoinDiscountTimer,
       discounts->OnCoinDiscountFinishCallback, &ShopMenu::OnCoinDiscountFinish);
  bind(GemDiscountLabel, catalog.gemShop, discounts->GemDiscountTimer,
       discounts->OnGemDiscountFinishCallback, &ShopMenu::OnGemDiscountFinish);
}

void ShopMenu::OnCoinDiscountFinish() {
  // Only the discount is taken off; the rows keep their items and stay on sale.
  for (ShopItem* row : CoinShopItems) row->HideDiscount();
  if (CoinDiscountLabel) CoinDiscountLabel->setVisible(false);
}

void ShopMenu::OnGemDiscountFinish() {
  for (ShopItem* row : GemShopItems) row->HideDiscount();
  if (GemDiscountLabel) GemDiscountLabel->setVisible(false);
}

// Null for a row that got no item. The pointer holds until the next RefreshRows clears the map.
const StoreItemClass* ShopMenu::ItemOf(const ShopItem* row) const {
  const auto found = ItemCatalog.find(row);
  return found == ItemCatalog.end() ? nullptr : &found->second;
}

void ShopMenu::OnBackPressed() {
  if (Tweening) return;
  // Tweening makes a second press do nothing, and Leaving makes PurchaseBtn refuse taps until the
  // slide is over.
  Tweening = Leaving = true;
  Tween::Move(ShopPos, rest_position_ + QPointF(0, kExitTo), kExitTime)
      .Ease(InBack(kOvershoot))
      .Essential()
      .OnComplete(this, [this] {
        Tweening = Leaving = false;
        SetLocalPosition(ShopPos, rest_position_);
        // Withdrawn only when the slide has ended, or the page would vanish in the middle of it.
        MenuManager::Instance->Withdraw(this);
      });
}

}  // namespace korvel

#include "moc_shop_menu.cpp"
