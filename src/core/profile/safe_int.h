#pragma once

#include <QString>

#include "engine/data/record.h"

namespace korvel {

// A count kept under a random offset, so that its plain value is neither in memory nor saved.
class SafeInt {
 public:
  SafeInt() = default;
  explicit SafeInt(int number);

  int GetValue() const;
  QString ToString() const { return QString::number(GetValue()); }

 private:
  int offset = 0;  // Both are named as they are saved.
  int value = 0;

 public:
  KORVEL_RECORD(SafeInt, offset, value)
};

}  // namespace korvel
