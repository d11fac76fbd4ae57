#include "core/text/format.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FormatTest, FillsPlaceholdersFromNumbersAndTexts) {
  EXPECT_EQ(Format("{1}/{0}/{1}", -7, QString("ab")).toStdString(), "ab/-7/ab");
  EXPECT_EQ(Format("{0} {1} {2}.", "طلا", u"نقره", 5'000'000'000).toStdString(),
            "طلا نقره 5000000000.");
}

TEST(FormatTest, DoesNotFillWhatAnArgumentBrings) {
  EXPECT_EQ(Format("{0} {1}", "{1}", "%1").toStdString(), "{1} %1");
}

TEST(FormatTest, LeavesBracesThatNameNoArgument) {
  EXPECT_EQ(Format("{1} {} {x} {-1} {{0}} {0", 5).toStdString(), "{1} {} {x} {-1} {5} {0");
}

}  // namespace
}  // namespace korvel
