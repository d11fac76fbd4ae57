/*
 * Checks how JSON text becomes records and back, mostly through a sample record that mixes text,
 * numbers, an enum and containers. Read() is strict and gives nothing on a mismatch, whereas
 * FromValue() can be told to skip the wrong members. The last test is about the parser beneath the
 * records.
 */
#include "engine/data/record.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace korvel {
namespace {

enum class Kind { kPlain, kRare };

struct Inner {
  int Count = 7;
  KORVEL_RECORD(Inner, Count)
};

struct Sample {
  QString Zeta = "z";
  bool Flag = false;
  std::int64_t Wide = 0;
  double Real = 0;
  Kind Sort = Kind::kPlain;
  std::vector<Inner> List;
  std::optional<Inner> Maybe;
  std::map<QString, int> Table;
  KORVEL_RECORD(Sample, Zeta, Flag, Wide, Real, Sort, List, Maybe, Table)
};

std::optional<Sample> Read(const QString& json) { return FromJson<Sample>(json); }

TEST(RecordTest, EveryKindOfFieldRoundTripsInItsListedOrder) {
  // 9007199254740993 is 2^53 + 1, which a double can't hold, so the integer must not pass through
  // one. Members come out in the order given to KORVEL_RECORD, not sorted by name.
  const QString json =
      R"({"Zeta":"سنگ \"\\\n","Flag":true,"Wide":9007199254740993,"Real":1700000000.25,)"
      R"("Sort":1,"List":[{"Count":1},{"Count":-2}],"Maybe":{"Count":3},"Table":{"a":1}})";
  EXPECT_EQ(ToJson(Read(json).value()), json);
}

TEST(RecordTest, MissingAndNullMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  // A null in a list still makes an element, hence the size of 2.
  const Sample sample = Read(R"({"Zeta":null,"Other":[1],"List":[{},null],"Maybe":null})").value();
  EXPECT_EQ(sample.Zeta, "z");
  ASSERT_EQ(sample.List.size(), 2u);
  EXPECT_EQ(sample.List[0].Count, 7);
  EXPECT_FALSE(sample.Maybe);
}

TEST(RecordTest, WholeNumbersMayBeWrittenEitherWay) {
  const Sample sample = Read(R"({"Real":2,"Maybe":{"Count":3.0}})").value();
  EXPECT_EQ(sample.Real, 2);
  EXPECT_EQ(sample.Maybe.value().Count, 3);
}

TEST(RecordTest, TextThatIsNotTheRecordFails) {
  // Among these are a fraction for an int, 2147483648, which is one past an int's maximum, and
  // 1e30, which is past 64 bits.
  for (const char* json :
       {"", "null", "[]", "{", "{} x", R"({"Zeta":1})", R"({"Flag":1})", R"({"List":{}})",
        R"({"List":[{"Count":"1"}]})", R"({"Maybe":{"Count":1.5}})",
        R"({"Maybe":{"Count":2147483648}})", R"({"Wide":1e30})", R"({"Table":{"a":[]}})"}) {
    EXPECT_FALSE(Read(json)) << json;
  }
}

TEST(RecordTest, ALenientReadSkipsOnlyTheWrongMembers) {
  Sample sample;
  EXPECT_TRUE(
      FromValue(ParseJson(R"({"Zeta":1,"Flag":true})").value(), sample, OnMismatch::kKeepDefault));
  EXPECT_EQ(sample.Zeta, "z");
  EXPECT_TRUE(sample.Flag);
}

TEST(ValueTest, EndlessNestingAndBrokenUtf8AreRefused) {
  const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
  EXPECT_TRUE(ParseJson(nested(20)));
  // Recursion this deep could exhaust the stack, so the parser has to refuse it.
  EXPECT_FALSE(ParseJson(nested(200'000)));
  // The byte 0xff occurs in no valid UTF-8.
  EXPECT_FALSE(ParseJson("\"\xff\""));
}

}  // namespace
}  // namespace korvel
