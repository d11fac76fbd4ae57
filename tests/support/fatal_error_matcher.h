#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/core/fatal_error.h"

namespace korvel {

// For EXPECT_THAT, on a function of no arguments.
inline auto FailsNaming(const std::string& what) {
  return testing::ThrowsMessage<FatalError>(testing::HasSubstr(what));
}

}  // namespace korvel
