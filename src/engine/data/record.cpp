/*
 * Reads a value into a plain field; the only change of type it makes is between whole and real
 * numbers. Each overload leaves its output alone when it returns false.
 */
#include "engine/data/record.h"

#include <cmath>

namespace korvel::record_detail {
namespace {

template <class T>
bool ReadExactly(const Value& value, T& out) {
  const T* held = value.As<T>();
  if (held) out = *held;
  return held != nullptr;
}

}  // namespace

QStringList SplitNames(const char* names) { return QString(names).remove(' ').split(','); }

bool Read(const Value& value, bool& out) { return ReadExactly(value, out); }

bool Read(const Value& value, QString& out) { return ReadExactly(value, out); }

bool Read(const Value& value, std::int64_t& out) {
  if (ReadExactly(value, out)) return true;
  // Some writers give every number a point: 3.0 is still three.
  constexpr double kLargestExact = 0x1p53;
  const double* real = value.As<double>();
  // 3.5 fails the first test, and so does NaN, which equals nothing; infinity fails the last.
  if (!real || std::trunc(*real) != *real || std::abs(*real) > kLargestExact) return false;
  out = static_cast<std::int64_t>(*real);
  return true;
}

bool Read(const Value& value, int& out) {
  std::int64_t wide = 0;
  // 3000000000 passes the first test but does not fit an int, so out keeps its value.
  if (!Read(value, wide) || !std::in_range<int>(wide)) return false;
  out = static_cast<int>(wide);
  return true;
}

bool Read(const Value& value, double& out) {
  if (const auto* whole = value.As<std::int64_t>()) {
    out = static_cast<double>(*whole);
    return true;
  }
  return ReadExactly(value, out);
}

}  // namespace korvel::record_detail
