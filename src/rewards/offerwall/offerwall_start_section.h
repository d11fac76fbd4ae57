#pragma once

#include "engine/data/record.h"

namespace korvel {

// What the start reply holds for the offer wall.
struct OfferwallStartSection {
  int dof = 0;  // 1 switches the offer wall off.
  KORVEL_RECORD(OfferwallStartSection, dof)
};

}  // namespace korvel
