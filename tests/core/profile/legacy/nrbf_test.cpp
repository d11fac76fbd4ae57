/*
 * Feeds streams joined from single records to ReadNrbf and compares the result with the expected
 * JSON or error text. Outcome turns both into one string, so Check can run tables of good and of
 * damaged streams in the same way. The tests go from primitives through references, arrays and
 * lists to streams that ask for far too much memory or depth, and end with damage to each byte of
 * a fixture file.
 */
#include "core/profile/legacy/nrbf/nrbf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/profile/legacy/nrbf_stream.h"
#include "support/files.h"

namespace korvel {
namespace {

using namespace stream;

// The root as JSON, or what is wrong with the stream.
std::string Outcome(const QByteArray& bytes) {
  try {
    return WriteJson(ReadNrbf(bytes).root).toStdString();
  } catch (const NrbfError& error) {
    return error.what();
  }
}

struct Case {
  const char* name;
  // Without the header, library and end record, which Check adds through Stream.
  QByteArray records;
  std::string outcome;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& test : cases)
    EXPECT_EQ(Outcome(Stream(test.records)), test.outcome) << test.name;
}

// Arrays 1 to `length`, each of which refers `width` times to the next.
QByteArray Chain(int length, int width) {
  QByteArray records;
  // Each reference points to an array written later, so the reader has to resolve it afterwards.
  // With a width of 2 the paths double at each step: 60 arrays give 2^59 paths to the last one.
  for (int id = 1; id < length; ++id) records += Objects(id, width) + Ref(id + 1).repeated(width);
  return records + Objects(length, 0);
}

TEST(Nrbf, ReadsEveryPrimitiveAtItsOwnWidth) {
  struct Primitive {
    int type;
    QByteArray bytes;
    std::string json;
  };
  // Some results are not obvious: type 5 is stored as text but becomes a number, NaN turns into
  // null as JSON has no form for it, and four 0xFF bytes read as type 15 are unsigned.
  const Primitive primitives[] = {
      {1, Byte(1), "true"},
      {2, Byte(200), "200"},
      {3, "س", "\"س\""},
      {5, Text("-1.25"), "-1.25"},
      {6, Bare(0.1), "0.1"},
      {6, Bare(std::nan("")), "null"},
      {7, Bare<qint16>(-2), "-2"},
      {8, Int(-3), "-3"},
      {9, Bare<qint64>(-5'000'000'000), "-5000000000"},
      {10, Byte(-4), "-4"},
      {11, Bare(1.5F), "1.5"},
      {12, Bare<qint64>(6), "6"},
      {13, Bare<qint64>(7), "7"},
      {14, Bare<quint16>(65535), "65535"},
      {15, Int(-1), "4294967295"},
      {16, Bare<quint64>(8), "8.0"},
  };
  for (const auto& [type, bytes, json] : primitives) {
    // The null behind the boxed value guards its width: if too few or too many bytes were read,
    // the next record would start in the wrong place.
    const QByteArray boxed = Byte(8) + Byte(type) + bytes;
    EXPECT_EQ(Outcome(Stream(Objects(1, 2) + boxed + Null())), "[" + json + ",null]") << type;
  }
}

TEST(Nrbf, TurnsTheGraphIntoATree) {
  // After the id come the array kind 5, the rank 2, two lengths of 2 and two lower bounds of 5.
  // Kind 0 with type 2 then declares byte elements, which follow without records of their own.
  const QByteArray two_by_two_from_five = Byte(7) + Int(1) + Byte(5) + Int(2) + Int(2) + Int(2) +
                                          Int(5) + Int(5) + Byte(0) + Byte(2) + "\1\2\3\4";
  const QByteArray array_of_points =
      Byte(7) + Int(1) + Byte(0) + Int(1) + Int(2) + Byte(4) + Text("Point") + Int(2);
  // One length byte reaches only to 127, so 300 letters need two.
  const std::string long_text(300, 'x');
  // In the cycle, both references lead back to an array that is still being written, so each
  // becomes null. The long chain is read in full, but its tree is cut off with null after 64
  // levels.
  Check({
      {"shared, before and after it is written", Objects(1, 3) + Ref(3) + String(3, "سگ") + Ref(3),
       R"(["سگ","سگ","سگ"])"},
      {"value records",
       array_of_points + Class(-3, "Point", {IntMember("x")}) + Int(4) + SameClassAs(-3, -4) +
           Int(5),
       R"([{"x":4},{"x":5}])"},
      {"a list with room to spare", List(1, 3, 2) + Ints(3, 3) + Int(7) + Int(8) + Int(0), "[7,8]"},
      {"runs of nulls", Objects(1, 4) + Nulls(1) + String(3, "a") + Byte(13) + Byte(2),
       R"([null,"a",null,null])"},
      {"an enumeration", Class(1, "Mood", {IntMember("value__")}) + Int(3), "3"},
      {"an inherited member", Class(1, "Log", {IntMember("Base+Id")}) + Int(3), R"({"Id":3})"},
      {"rows with lower bounds", two_by_two_from_five, "[1,2,3,4]"},
      {"a length of two bytes", String(1, long_text.c_str()), '"' + long_text + '"'},
      {"a cycle", Objects(1, 1) + Ref(3) + Objects(3, 2) + Ref(1) + Ref(3), "[[null,null]]"},
      {"a long chain", Chain(50'000, 1), std::string(64, '[') + "null" + std::string(64, ']')},
  });
}

TEST(Nrbf, RefusesWhatIsDamagedOrMadeToExhaustIt) {
  QByteArray nested;
  // Each array is an element of the one before it, so the records themselves nest. The arrays of
  // Chain lie side by side and only refer to each other.
  for (int id = 1; id < 50'000; ++id) nested += Objects(id, 1);
  QByteArray many_runs;
  // Each step takes 14 bytes but claims 400,000 elements, so 999 steps claim about 400 million.
  for (int id = 1; id < 1000; ++id) many_runs += Objects(id, 400'000) + Nulls(400'000);
  // The product of the three lengths is close to 2^93 and does not fit in 64 bits, so multiplying
  // them without a check could yield a harmless-looking count.
  const QByteArray huge_cube = Byte(7) + Int(1) + Byte(2) + Int(3) + Int(INT_MAX).repeated(3);
  const char* too_much = "the stream holds too much";
  // The shared text shows that size also counts after sharing is unfolded: 1000 references to
  // 100,000 letters make 100 million. The bytes ff ff ff ff 07 are a text length of 2147483647,
  // which must be compared with the bytes that are left.
  Check({
      {"deep nesting", nested, "records nest too deeply"},
      {"a huge run of nulls", Objects(1, INT_MAX) + Nulls(INT_MAX), too_much},
      {"many runs of nulls", many_runs, too_much},
      {"a product that overflows", huge_cube + Byte(2), too_much},
      {"sharing that doubles at each level", Chain(60, 2), too_much},
      {"a long text, often shared",
       Objects(1, 1000) + Ref(3).repeated(1000) + String(3, QByteArray(100'000, 'x')), too_much},
      {"a run past the end", Objects(1, 2) + Nulls(3), "a run of nulls overflows its array"},
      {"a negative length", Ints(1, -1), "a count is negative"},
      {"a string past the end", Byte(6) + Int(1) + "\xff\xff\xff\xff\x07",
       "the stream ends too early"},
      {"members past the end", Byte(5) + Int(1) + Text("A") + Int(INT_MAX),
       "the stream ends too early"},
      {"a list past its array", List(1, 3, 1) + Ints(3, 0), "a list overflows its array"},
      {"a dangling reference", Objects(1, 1) + Ref(9), "a reference leads nowhere"},
      {"no root", String(3, "a"), "a reference leads nowhere"},
      {"an id used twice", String(1, "a") + String(1, "b"), "two objects have the same id"},
      {"a class without a description", SameClassAs(9, 1), "a class was never described"},
      {"a remote call", Byte(21) + Int(0), "a record is unknown or out of place"},
  });
}

TEST(Nrbf, SurvivesDamageToAnyByteOfARealFile) {
  const QByteArray file = ReadFile(BuildPath("fixtures/UserProfile.dat"));
  // Shows that the untouched file can be read; otherwise the loop could pass on a file that is
  // refused from the start.
  ASSERT_EQ(ReadNrbf(file).root_class, "Profile");
  for (qsizetype at = 0; at < file.size(); ++at) {
    // A small value, the largest positive signed byte and all bits set, so that counts, ids and
    // type bytes turn wrong in different ways.
    for (const char damage : {'\x01', '\x7f', '\xff'}) {
      QByteArray damaged = file;
      damaged[at] = damage;
      // Outcome catches NrbfError, so a refusal passes just like a readable result, while an
      // exception of another type fails.
      EXPECT_NO_THROW(Outcome(damaged)) << at;
    }
  }
}

}  // namespace
}  // namespace korvel
