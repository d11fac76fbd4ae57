/*
 * Fills the offer popup either for the kept special offer, with its countdown, or for a one-time
 * pack, with the timer closed. Both paths choose the picture through SetMenu and write the texts
 * through Fill.
 */
#include "rewards/shop/offers/offer_menu.h"

#include "core/text/fa.h"
#include "core/text/format.h"

namespace korvel {
namespace {

int AmountOf(CurrencyIdEnum currency, const NewSpecialOfferClass& offer) {
  const auto entry = std::ranges::find(offer.currencies, currency,
                                       &CheckPurchaseResponseCurrenciesClass::CurrencyId);
  // The first entry of a currency counts, and a currency that the offer lacks reads as 0.
  return entry == offer.currencies.end() ? 0 : entry->Amount;
}

}  // namespace

void OfferMenu::PrepareSpecialOffer(const NewSpecialOfferClass& offer,
                                    TimerHandler* timer_handler) {
  // The call to front() below needs at least one entry.
  if (offer.currencies.empty()) return;
  const CheckPurchaseResponseCurrenciesClass& first = offer.currencies.front();
  const bool is_bundle = offer.currencies.size() > 1;
  SetMenu(is_bundle, first.CurrencyId == CurrencyIdEnum::Coin);
  const QString content =
      is_bundle ? Format("بسته {0} سکه \n و {1} پول", AmountOf(CurrencyIdEnum::Coin, offer),
                         AmountOf(CurrencyIdEnum::Gem, offer))
                : Format(CoinPriceLabel, first.Amount);
  Fill(offer.description.isEmpty() ? "فرصت را از دست ندهید" : offer.description, content,
       offer.price);
  Timer->Init(timer_handler);
}

void OfferMenu::PrepareOneTimeOffer(const QString& coin_count, const QString& price) {
  SetMenu(/*is_bundle=*/false, /*is_coin=*/true);
  Fill("فرصتی تکرار نشدنی !", Format(CoinPriceLabel, coin_count), price);
  Timer->Close();
}

void OfferMenu::SetMenu(bool is_bundle, bool is_coin) {
  // Exactly one of the three shows; for a bundle, `is_coin` makes no difference.
  BundleCurrency->setVisible(is_bundle);
  OfflineCurrency->setVisible(!is_bundle && is_coin);
  OnlineCurrency->setVisible(!is_bundle && !is_coin);
}

void OfferMenu::Fill(const QString& headline, const QString& content, const QString& price) {
  MotivateText->SetText(Fa::faConvert(headline));
  CoinCountLabel->SetText(Fa::faConvert(content));
  PriceLabel->SetText(Fa::faConvert(Format(PriceLabelText, PriceText(price))));
  // Undoes a DisableBuyBtn left by an offer that ended while the popup was up.
  BuyBtn->SetInteractable(true);
}

}  // namespace korvel

#include "moc_offer_menu.cpp"
