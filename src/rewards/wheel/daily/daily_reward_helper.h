#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The once-a-day gate of the wheel of fortune, and its pay. A day is a Tehran day, its times the
// start reply's: Tehran's wall clock counted as Unix time.
class DailyRewardHelper : public Unique<DailyRewardHelper> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Keeps both times for the spins. Open unless this run made the profile, or a spin was paid for
  // the Tehran day that `tehran_timestamp` falls in.
  bool DailyRewardExist(double tehran_timestamp, double tehran_end_day_timestamp);
  // Pays one spin: its coins, and the day they were paid for, are saved together.
  void GiveReward(int coin, bool is_special);

  bool FirstStart = false;      // This run made the profile.
  bool VideoAdsActive = false;  // A second spin is offered for a video.
  double TehranNowTimestamp = 0;
  double TehranEndDayTimestamp = 0;

 private:
  void OnCreate() override;
};

}  // namespace korvel
