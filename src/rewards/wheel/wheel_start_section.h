#pragma once

#include <QString>

#include "engine/data/record.h"

namespace korvel {

// What the start reply holds for the daily reward and the gift menu.
struct WheelStartSection {
  double tehran_day_end = 0;  // In the seconds of the reply's ts.
  QString r;                  // The gift menu's promotion button.
  KORVEL_RECORD(WheelStartSection, tehran_day_end, r)
};

}  // namespace korvel
