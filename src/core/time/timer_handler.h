#pragma once

#include <QPointer>

#include "core/time/countdown.h"
#include "core/time/timer_label_handler.h"

namespace korvel {

// Counts whole seconds down, a step each second. A countdown of n shows n - 1 at once and finishes
// after n seconds.
class TimerHandler : public Countdown {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::TimerLabelHandler* baseHandler MEMBER BaseHandler)

 public:
  // Empties both events, so subscribe after starting. With `check_on_pause`, real time counts, as a
  // server's deadline does: time in the background, and frames that the game could not keep up
  // with. `in_time_callback` runs when a step lands exactly on `time_to_action`.
  virtual void StartTimer(double seconds, Action callback, bool check_on_pause = true,
                          int time_to_action = 0, Action in_time_callback = {});
  // The finish callback will not come.
  void StopTimer();
  void UpdateLabel();

  QPointer<TimerLabelHandler> BaseHandler;  // Optional; bound anew at every start.
  bool Running = false;
  double SecondsLeft = 0;
  bool CheckOnPause = false;

 protected:
  void OnPause(bool paused) override;

 private:
  Routine CountDown();
  // Takes away the real time that has passed since the last mark beyond the time of play, and
  // marks now. Only the time since the start counts.
  void CatchUpWithRealTime();
  void MarkTimes();

  double real_mark_ = 0;
  double play_mark_ = 0;
};

}  // namespace korvel
