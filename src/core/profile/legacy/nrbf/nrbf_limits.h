#pragma once

#include <cstdint>

#include "core/profile/legacy/nrbf/nrbf.h"

namespace korvel::nrbf {

inline constexpr int kMaxDepth = 64;
inline constexpr std::int64_t kMaxValues = 500'000;
inline constexpr std::int64_t kMaxCharacters = 4'000'000;

// A run of nulls or a shared reference makes much out of a few bytes, so the stream's own length
// is no bound on what it asks for.
class Budget {
 public:
  explicit Budget(std::int64_t amount) : left_(amount) {}

  void Spend(std::int64_t amount) {
    if (amount > left_) throw NrbfError("the stream holds too much");
    left_ -= amount;
  }

 private:
  std::int64_t left_;
};

}  // namespace korvel::nrbf
