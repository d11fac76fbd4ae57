#pragma once

#include "engine/scene/component.h"
#include "engine/scene/unique.h"

namespace korvel {

// The run's UTC clock: the phone's until the online server has told the time, then that time,
// ticking on. It outlives the scene; the object in each scene only winds it.
class UtcTimeHelper : public Unique<UtcTimeHelper> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static double UtcTimestamp();

  void Init(double cur_utc_timestamp);

 private:
  void OnEnable() override;
  void OnPause(bool paused) override;
  Routine Tick();

  double pause_time_ = 0;
};

}  // namespace korvel
