#pragma once

#include <QString>

namespace korvel {

// The daily challenge's calendar. Not built yet.
class DcCalendarMenu {
 public:
  static void Active() {}
  static QString TodayText() { return {}; }
};

}  // namespace korvel
