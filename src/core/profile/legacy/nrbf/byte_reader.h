/*
 * Declares a cursor over bytes that it does not own, whose typed reads each move it forward. The
 * bytes must outlive the reader.
 */
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstdint>

#include "engine/data/value.h"

namespace korvel::nrbf {

// These are the stream's own codes, so they must not be renumbered.
enum class PrimitiveType : std::uint8_t {
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

// The smallest units of a stream. Each read throws NrbfError rather than pass the end.
class ByteReader {
 public:
  explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

  template <class Number>
  Number Read() {
    return qFromLittleEndian<Number>(Take(sizeof(Number)).data());
  }
  // A byte that matches no enumerator is cast all the same, so the caller must turn unknown tags
  // away.
  template <class Enum>
  Enum ReadTag() {
    return static_cast<Enum>(Read<std::uint8_t>());
  }
  int ReadInt() { return Read<std::int32_t>(); }
  int ReadCount();  // Never negative.
  QString ReadString();
  Value ReadPrimitive(PrimitiveType type);

  // Lets a caller hold a count against the bytes left before allocating for it.
  void Require(std::int64_t size) const;

 private:
  QByteArrayView Take(std::int64_t size);
  QString ReadChar();

  QByteArrayView rest_;
};

}  // namespace korvel::nrbf
