#pragma once

#include <stdexcept>

namespace korvel {

// A service of the phone could not do what it was asked. The game goes on without it.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace korvel
