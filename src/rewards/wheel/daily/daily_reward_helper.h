#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The once-a-day gate of the wheel of fortune. Not built yet: no reward is ever due.
class DailyRewardHelper : public Unique<DailyRewardHelper> {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool DailyRewardExist(double tehran_timestamp, double tehran_end_day_timestamp) {
    TehranNowTimestamp = tehran_timestamp;
    TehranEndDayTimestamp = tehran_end_day_timestamp;
    return false;
  }

  bool VideoAdsActive = false;
  double TehranNowTimestamp = 0;
  double TehranEndDayTimestamp = 0;
};

}  // namespace korvel
