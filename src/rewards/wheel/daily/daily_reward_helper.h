#pragma once

#include "engine/data/record.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// A spin whose result was drawn and not yet paid: its coins and the end of the Tehran day it is
// for.
struct KeptWheelSpinClass {
  int coins = 0;
  double day_end = 0;
  KORVEL_RECORD(KeptWheelSpinClass, coins, day_end)
};

// The once-a-day gate of the wheel of fortune, and its pay. A day is a Tehran day, its times the
// start reply's: Tehran's wall clock counted as Unix time.
class DailyRewardHelper : public Unique<DailyRewardHelper> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Keeps both times for the spins. Open unless this run made the profile, or a spin was paid for
  // the Tehran day that `tehran_timestamp` falls in.
  bool DailyRewardExist(double tehran_timestamp, double tehran_end_day_timestamp);
  // Keeps the result of a spin the moment it is flicked, before the wheel stops, so that a kill
  // cannot draw it again: the next start pays it instead.
  void KeepSpin(int coin);
  // Pays one spin: its coins, and the day they were paid for, are saved together.
  void GiveReward(int coin, bool is_special);

  bool FirstStart = false;      // This run made the profile.
  bool VideoAdsActive = false;  // A second spin is offered for a video.
  double TehranNowTimestamp = 0;
  double TehranEndDayTimestamp = 0;

 private:
  void OnCreate() override;
  // Whatever a run that ended while the wheel turned had kept.
  void PayKeptSpin();
  void Pay(int coin, double day_end);
};

}  // namespace korvel
