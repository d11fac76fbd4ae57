#pragma once

#include <random>

namespace korvel {

// The same numbers on every run and with every standard library, unlike its distributions.
class Dice {
 public:
  double Between(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_()) / std::mt19937::max();
  }

 private:
  std::mt19937 engine_;
};

}  // namespace korvel
