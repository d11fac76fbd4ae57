#include "core/profile/safe_int.h"

#include <cstdint>

#include "engine/core/runtime.h"

namespace korvel {
namespace {

constexpr int kOffsetRange = 1000;

}  // namespace

// Sums are made wide and then wrap, so that the largest numbers come back as they went in.
SafeInt::SafeInt(int number)
    : offset(Runtime::Get().RandomInt(-kOffsetRange, kOffsetRange)),
      value(static_cast<int>(std::int64_t{number} + offset)) {}

int SafeInt::GetValue() const { return static_cast<int>(std::int64_t{value} - offset); }

}  // namespace korvel
