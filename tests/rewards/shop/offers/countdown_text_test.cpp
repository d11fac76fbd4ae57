/*
 * Checks how a number of seconds is split into days, hours, minutes and seconds, and which of
 * these each countdown mode writes out.
 */
#include "core/time/countdown_text.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace korvel {
namespace {

TEST(CountdownTextTest, SecondsSplitIntoUnitsWithinBounds) {
  // The fraction is dropped, not rounded: 4.9 gives 4.
  EXPECT_EQ(TimeInfoStruct::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4.9),
            (TimeInfoStruct{1, 2, 3, 4}));
  EXPECT_EQ(TimeInfoStruct::FromSeconds(-90), TimeInfoStruct());
  // Huge values stop at 2147483647 seconds, which hold 24855 whole days.
  EXPECT_EQ(TimeInfoStruct::FromSeconds(1e18).Day, 24855);
}

TEST(CountdownTextTest, EachModeShowsItsUnits) {
  using enum TimerMode;
  // Texts are compared exactly, leading spaces included. TwoPart leaves the hours out, while None
  // folds days into hours: 1 day and 2 hours make 26.
  const struct {
    TimerMode mode;
    TimeInfoStruct left;
    QString text;
  } cases[] = {
      {ThreePart, {1, 2, 3, 4}, " 1 روز و 2 ساعت و 3 دقیقه"},
      {ThreePart, {0, 0, 3, 4}, "  3 دقیقه و 4 ثانیه"},
      {ThreePart, {0, 0, 0, 7}, " 7 ثانیه"},
      {SpecialOfferMenu, {1, 2, 3, 4}, "فقط 1 روز"},
      {SpecialOfferMenu, {0, 2, 3, 4}, "فقط 2 ساعت"},
      {SpecialOfferMenu, {0, 0, 3, 4}, "فقط 3 دقیقه"},
      {SpecialOfferMenu, {}, "فقط 0 ثانیه"},
      {TwoPart, {0, 1, 2, 3}, " 02:03"},
      {Campaign, {0, 0, 3, 4}, " 03:04"},
      {Campaign, {0, 2, 3, 4}, " 02:03:04"},
      {Campaign, {1, 2, 3, 4}, " 1 روز و 2 ساعت"},
      {Campaign, {1, 0, 3, 4}, "1 روز"},
      {None, {1, 2, 3, 4}, " 26:03:04"},
      {None, {5, 0, 0, 0}, " 120:00:00"},
  };
  for (const auto& [mode, left, text] : cases) EXPECT_EQ(CountdownText(mode, left), text);
}

}  // namespace

}  // namespace korvel
