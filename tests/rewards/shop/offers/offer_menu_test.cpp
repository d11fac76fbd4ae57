/*
 * Puts one offer menu through a bundle, a one-time pack and a gem offer in turn, and checks the
 * picture, line, countdown and buy button after each. The same menu is used throughout, so
 * anything left over from the offer before would show.
 */
#include "rewards/shop/offers/offer_menu.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include "core/text/fa.h"
#include "core/text/format.h"
#include "core/time/timer_handler.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using OfferMenuTest = GameTest;
using enum CurrencyIdEnum;

TEST_F(OfferMenuTest, EachKindOfPackHasItsPictureAndItsLine) {
  GivenProfile();
  Start();
  OfferMenu::InitAndShowMenu({}, {}, /*close_on_ok=*/true);
  OfferMenu& menu = *OfferMenu::Instance;
  QQmlComponent timers(qmlEngine(&menu));
  timers.setData("import Korvel.Core as Game\nGame.TimerHandler {}", QUrl());
  auto* timer = Instantiate<TimerHandler>(&timers, &menu);
  ASSERT_TRUE(timer);
  timer->StartTimer(5000, {});
  // Ends by disabling the buy button, so the next offer has to enable it again before this can
  // pass.
  const auto expect_shown = [&](const QQuickItem* layout, const QString& line, bool countdown) {
    Wait(1);
    for (const QQuickItem* each :
         {menu.OfflineCurrency, menu.OnlineCurrency, menu.BundleCurrency}) {
      EXPECT_EQ(each->isVisible(), each == layout);
    }
    EXPECT_EQ(menu.CoinCountLabel->Text(), Fa::faConvert(line));
    EXPECT_EQ(menu.Timer->IsActive(), countdown);
    EXPECT_TRUE(CanTap("OnOkClick"));
    menu.DisableBuyBtn();
    EXPECT_FALSE(CanTap("OnOkClick"));
  };

  // The gems are listed first, yet the line names the coins first.
  menu.PrepareSpecialOffer({.price = "25,000", .currencies = {{40, Gem}, {900, Coin}}}, timer);
  expect_shown(menu.BundleCurrency, "بسته 900 سکه \n و 40 پول", true);
  EXPECT_EQ(menu.PriceLabel->Text(), Fa::faConvert("فقط " + PriceText(25000) + " تومان"));
  Shot("offer_bundle");

  // Takes no timer, so the countdown left running by the bundle has to stop.
  menu.PrepareOneTimeOffer("500", "9,000");
  expect_shown(menu.OfflineCurrency, "بسته 500 سکه", false);
  Shot("offer_one_time");

  menu.PrepareSpecialOffer({.price = "1", .description = "یلدا", .currencies = {{7, Gem}}}, timer);
  // Without currencies the call is ignored: the gem offer before it keeps its line, description
  // and countdown.
  menu.PrepareSpecialOffer({.description = "An offer of nothing changes nothing."}, timer);
  expect_shown(menu.OnlineCurrency, "بسته 7 سکه", true);
  EXPECT_EQ(menu.MotivateText->Text(), Fa::faConvert("یلدا"));
}

}  // namespace
}  // namespace korvel
