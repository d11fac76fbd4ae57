/*
 * Declares the shop page and the rows it is made of. QML creates the rows and widgets and hands
 * them over through properties, so these classes point at them and create none here. A row holds
 * its index, its widgets and its discount flag but not its pack: the menu keeps the packs by row
 * in ItemCatalog, and ItemOf looks one up.
 */
#pragma once

#include <QPointer>
#include <map>
#include <optional>

#include "core/menus/menu.h"
#include "core/time/new_timer_label_handler.h"
#include "engine/widgets/label.h"
#include "rewards/shop/store_catalog_class.h"

namespace korvel {

// Rows point at the menu and the menu lists its rows, so one of the two must be declared ahead.
class ShopMenu;

// One row of the shop: a pack, its price, and the panel of its discount.
class ShopItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* priceLabel MEMBER PriceLabel REQUIRED)
  Q_PROPERTY(korvel::Label* valueLabel MEMBER ValueLabel REQUIRED)
  Q_PROPERTY(QQuickItem* offerPanel MEMBER OfferPanel REQUIRED)
  Q_PROPERTY(korvel::Label* newCostItem MEMBER NewCostItem REQUIRED)
  Q_PROPERTY(korvel::Label* discontPercentItem MEMBER DiscontPercentItem REQUIRED)
  Q_PROPERTY(korvel::ShopMenu* mainShop MEMBER MainShop REQUIRED)
  Q_PROPERTY(int idItem MEMBER idItem NOTIFY idItemChanged REQUIRED)
  Q_PROPERTY(bool discount READ HasDiscount NOTIFY discountChanged)

 public:
  Q_INVOKABLE void PurchaseBtn();

  // `discount_active` comes apart from `item` because an item records no end time: its discount
  // can be valid in itself while the sale is already over.
  void Configure(const StoreItemClass& item, const QString& unit, bool discount_active);
  void HideDiscount() { SetDiscount(false); }
  bool HasDiscount() const { return Discount; }

  // The widget pointers stay null until QML has set the required properties, so nothing may use
  // them before that.
  Label* PriceLabel = nullptr;
  Label* ValueLabel = nullptr;
  QQuickItem* OfferPanel = nullptr;
  Label* NewCostItem = nullptr;
  Label* DiscontPercentItem = nullptr;
  ShopMenu* MainShop = nullptr;
  int idItem = 0;
  // QML reads this through HasDiscount. A plain write emits no discountChanged, and bindings would
  // keep the old value.
  bool Discount = false;

 signals:
  void discountChanged();
  void idItemChanged();

 private:
  void SetDiscount(bool discount);
};

// The shop: a page of coin packs, or one of gem packs for the online mode.
class ShopMenu : public SimpleMenu<ShopMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* header MEMBER Header REQUIRED)
  Q_PROPERTY(QList<korvel::ShopItem*> coinShopItems MEMBER CoinShopItems REQUIRED)
  Q_PROPERTY(QList<korvel::ShopItem*> gemShopItems MEMBER GemShopItems REQUIRED)
  Q_PROPERTY(korvel::NewTimerLabelHandler* coinDiscountLabel MEMBER CoinDiscountLabel)
  Q_PROPERTY(korvel::NewTimerLabelHandler* gemDiscountLabel MEMBER GemDiscountLabel)
  Q_PROPERTY(QQuickItem* coinShop MEMBER CoinShop REQUIRED)
  Q_PROPERTY(QQuickItem* gemShop MEMBER GemShop REQUIRED)
  Q_PROPERTY(QQuickItem* shopPos MEMBER ShopPos REQUIRED)
  Q_PROPERTY(bool isGemShop MEMBER IsGemShop NOTIFY pageChanged)

 public:
  static void ShowShopMenu(bool is_gem_shop);

  void OnBackPressed() override;

  // The catalogue's item that the row shows, if any.
  const StoreItemClass* ItemOf(const ShopItem* row) const;

  QQuickItem* Header = nullptr;
  QList<ShopItem*> CoinShopItems;
  QList<ShopItem*> GemShopItems;
  // Unlike the pages and rows, the two discount labels are not required properties, so either may
  // stay null.
  NewTimerLabelHandler* CoinDiscountLabel = nullptr;
  NewTimerLabelHandler* GemDiscountLabel = nullptr;
  QQuickItem* CoinShop = nullptr;
  QQuickItem* GemShop = nullptr;
  bool Tweening = false;
  bool Leaving = false;  // Sliding away after the back button: it sells nothing more.
  QQuickItem* ShopPos = nullptr;
  bool IsGemShop = false;
  // The items are held by value, so replacing the catalogue in use does not alter what is stored
  // here for a row.
  std::map<const ShopItem*, StoreItemClass> ItemCatalog;

 signals:
  void pageChanged();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void PopIn(bool is_gem_shop);
  void RefreshRows();
  void ConfigurePage(const QList<ShopItem*>& rows, const StoreItems& items, const QString& unit);
  void BindDiscountLabels();
  void OnCoinDiscountFinish();
  void OnGemDiscountFinish();

  struct TopBar {
    bool setting = false;
    bool shop = false;
    bool online_shop = false;
  };

  QPointF rest_position_;
  std::optional<TopBar> top_bar_before_;  // While the shop shows.
  int top_bar_set_ = 0;                   // The bar's changes when the shop last set it.
};

}  // namespace korvel
