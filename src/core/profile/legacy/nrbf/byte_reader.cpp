/*
 * Reads little-endian numbers, length-prefixed strings and typed primitives off the front of a
 * byte view. The view moves on only in Take, which first checks that enough bytes are left.
 * ReadPrimitive maps the format's types to the fewer kinds that a Value has.
 */
#include "core/profile/legacy/nrbf/byte_reader.h"

#include <bit>
#include <cmath>

#include "core/profile/legacy/nrbf/nrbf.h"

namespace korvel::nrbf {
namespace {

// A string's length comes in groups of seven bits, the lowest first.
constexpr int kLengthGroupBits = 7;
// Five groups hold 35 bits, enough for any 32-bit length.
constexpr int kMostLengthGroups = 5;
// Set in a byte when another group follows.
constexpr std::uint8_t kMoreGroups = 0x80;

// No record has a use for an infinity or a NaN, and JSON could not save one.
Value FiniteOrNull(double number) { return std::isfinite(number) ? Value(number) : Value(); }

}  // namespace

void ByteReader::Require(std::int64_t size) const {
  if (size > rest_.size()) throw NrbfError("the stream ends too early");
}

QByteArrayView ByteReader::Take(std::int64_t size) {
  Require(size);
  // exchange returns the view as it was, whose first bytes are the result, while rest_ moves past
  // them.
  return std::exchange(rest_, rest_.sliced(size)).first(size);
}

int ByteReader::ReadCount() {
  const int count = ReadInt();
  if (count < 0) throw NrbfError("a count is negative");
  return count;
}

QString ByteReader::ReadString() {
  std::int64_t length = 0;
  for (int group = 0; group < kMostLengthGroups; ++group) {
    const auto byte = Read<std::uint8_t>();
    // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    length |= std::int64_t{byte & ~kMoreGroups} << (group * kLengthGroupBits);
    if (!(byte & kMoreGroups)) return QString::fromUtf8(Take(length));
  }
  throw NrbfError("a string's length has no end");
}

QString ByteReader::ReadChar() {
  Require(1);
  // The leading ones of the first UTF-8 byte tell the character's size: 1110xxxx takes three
  // bytes, and 0xxxxxxx has none but takes one. front() needs a byte to look at, hence the check
  // above.
  const int utf8_size = std::max(1, std::countl_one(static_cast<std::uint8_t>(rest_.front())));
  return QString::fromUtf8(Take(utf8_size));
}

Value ByteReader::ReadPrimitive(PrimitiveType type) {
  using enum PrimitiveType;
  switch (type) {
    case kBoolean:
      return Read<std::uint8_t>() != 0;
    case kByte:
      return Read<std::uint8_t>();
    case kSByte:
      return Read<std::int8_t>();
    case kInt16:
      return Read<std::int16_t>();
    case kUInt16:
      return Read<std::uint16_t>();
    case kInt32:
      return Read<std::int32_t>();
    case kUInt32:
      // Widened, since numbers above 2147483647 do not fit an int.
      return std::int64_t{Read<std::uint32_t>()};
    case kInt64:
    case kTimeSpan:
    case kDateTime:
      return Read<std::int64_t>();
    case kUInt64:
      // A double covers the whole range, but integers beyond 2^53 may be rounded.
      return static_cast<double>(Read<std::uint64_t>());
    case kSingle:
      return FiniteOrNull(Read<float>());
    case kDouble:
      return FiniteOrNull(Read<double>());
    case kDecimal:
      // Written in the stream as text.
      return FiniteOrNull(ReadString().toDouble());
    case kChar:
      return ReadChar();
  }
  throw NrbfError("a primitive type is unknown");
}

}  // namespace korvel::nrbf
