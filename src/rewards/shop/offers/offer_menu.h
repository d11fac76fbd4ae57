#pragma once

#include "core/menus/pop_up_menu.h"
#include "core/time/timer_label_handler.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "rewards/shop/offers/new_special_offer_class.h"

namespace korvel {

// One pack offered for money. OK means "buy"; what follows is up to the opener.
class OfferMenu : public PopUpDialogBoxMenu<OfferMenu> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::Label* motivateText MEMBER MotivateText REQUIRED)
  Q_PROPERTY(korvel::Label* coinCountLabel MEMBER CoinCountLabel REQUIRED)
  Q_PROPERTY(korvel::Label* priceLabel MEMBER PriceLabel REQUIRED)
  Q_PROPERTY(korvel::Button* buyBtn MEMBER BuyBtn REQUIRED)
  Q_PROPERTY(QQuickItem* offlineCurrency MEMBER OfflineCurrency REQUIRED)
  Q_PROPERTY(QQuickItem* onlineCurrency MEMBER OnlineCurrency REQUIRED)
  Q_PROPERTY(QQuickItem* bundleCurrency MEMBER BundleCurrency REQUIRED)
  Q_PROPERTY(korvel::TimerLabelHandler* timer MEMBER Timer REQUIRED)
  Q_PROPERTY(QString coinPriceLabel MEMBER CoinPriceLabel)
  Q_PROPERTY(QString priceLabelText MEMBER PriceLabelText)

 public:
  // An offer of nothing leaves the popup as it is.
  void PrepareSpecialOffer(const NewSpecialOfferClass& offer, TimerHandler* timer_handler);
  void PrepareOneTimeOffer(const QString& coin_count, const QString& price);
  // Until the popup is filled again.
  void DisableBuyBtn() { BuyBtn->SetInteractable(false); }

  Label* MotivateText = nullptr;
  Label* CoinCountLabel = nullptr;
  Label* PriceLabel = nullptr;
  Button* BuyBtn = nullptr;
  QQuickItem* OfflineCurrency = nullptr;  // Coins.
  QQuickItem* OnlineCurrency = nullptr;   // Gems.
  QQuickItem* BundleCurrency = nullptr;   // Both.
  TimerLabelHandler* Timer = nullptr;
  QString CoinPriceLabel = "بسته {0} سکه";
  QString PriceLabelText = "فقط {0} تومان";

 private:
  void SetMenu(bool is_bundle, bool is_coin);
  void Fill(const QString& headline, const QString& content, const QString& price);
};

}  // namespace korvel
