/*
 * Checks the filling of numbered placeholders and the writing of prices. Both are plain functions
 * from input to text, so each test compares results with no setup. The price cases feed numbers
 * and texts through the same expected form.
 */
#include "core/text/format.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FormatTest, FillsPlaceholdersFromNumbersAndTexts) {
  EXPECT_EQ(Format("{1}/{0}/{1}", -7, QString("ab")).toStdString(), "ab/-7/ab");
  // Mixes narrow, UTF-16 and integer arguments; five thousand million does not fit in 32 bits, so
  // a narrowing would show.
  EXPECT_EQ(Format("{0} {1} {2}.", "طلا", u"نقره", 5'000'000'000).toStdString(),
            "طلا نقره 5000000000.");
}

TEST(FormatTest, DoesNotFillWhatAnArgumentBrings) {
  // The first argument brings a {1} of its own. It must stay as it is, which a second pass over
  // the result would break.
  EXPECT_EQ(Format("{0} {1}", "{1}", "%1").toStdString(), "{1} %1");
}

TEST(FormatTest, LeavesBracesThatNameNoArgument) {
  // With one argument only index 0 exists. In {{0}} the inner part is filled and the outer braces
  // stay, giving {5}.
  EXPECT_EQ(Format("{1} {} {x} {-1} {{0}} {0", 5).toStdString(), "{1} {} {x} {-1} {5} {0");
}

// Every price reads alike, whether the catalogue gives a number or a server a text.
TEST(FormatTest, PricesAreWrittenInPersianDigitsGroupedByThree) {
  // Grouping counts from the right: 900 has no separator, 4990 has one after its first digit,
  // 1250000 has two.
  const struct {
    qint64 amount;
    const char16_t* text;
  } numbers[] = {
      {0, u"\u06F0"},
      {900, u"\u06F9\u06F0\u06F0"},
      {4990, u"\u06F4\u066C\u06F9\u06F9\u06F0"},
      {49900, u"\u06F4\u06F9\u066C\u06F9\u06F0\u06F0"},
      {1250000, u"\u06F1\u066C\u06F2\u06F5\u06F0\u066C\u06F0\u06F0\u06F0"},
  };
  for (const auto& [amount, text] : numbers) {
    EXPECT_EQ(PriceText(amount).toStdU16String(), std::u16string(text)) << amount;
  }
  const std::u16string grouped = u"\u06F2\u06F4\u066C\u06F9\u06F0\u06F0";
  // Commas, spaces and Arabic or Persian digits are all read as 24900 before grouping.
  for (const QString& sent : {QString("24,900"), QString("24900"), QString(" 24 900 "),
                              QString::fromUtf16(u"\u06F2\u06F4\u066C\u06F9\u06F0\u06F0"),
                              QString::fromUtf16(u"\u0662\u0664\u060C\u0669\u0660\u0660")}) {
    EXPECT_EQ(PriceText(sent).toStdU16String(), grouped) << sent.toStdString();
  }
  // What is not a whole number is shown as sent.
  for (const QString& sent : {QString(), QString("24.5"), QString("free"), QString("1,2x")}) {
    EXPECT_EQ(PriceText(sent), sent) << sent.toStdString();
  }
}

}  // namespace
}  // namespace korvel
