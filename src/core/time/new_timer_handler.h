#pragma once

#include <QPointer>
#include <optional>

#include "core/time/countdown.h"
#include "core/time/new_timer_label_handler.h"
#include "core/time/server_time.h"

namespace korvel {

// Counts down to an end time on a server's clock. It looks every frame, so it neither drifts nor
// minds a pause. Its LabelInfo is rounded up, so that it shows zero only at the end. OnUpdateTime
// keeps its listeners from one countdown to the next; OnTimeFinish is emptied with each.
class NewTimerHandler : public Countdown {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(korvel::NewTimerLabelHandler* baseHandler MEMBER BaseHandler)

 public:
  // An end that has passed finishes during this call. `in_time_callback` runs once, when at most
  // `time_to_action` seconds are left. Throws std::invalid_argument for an end that is not finite.
  void StartTimerAt(double end_timestamp, const ServerTime& clock, Action callback,
                    int time_to_action = 0, Action in_time_callback = {});
  // Like ResetTimer, but labels get to show zero.
  void StopTimer();
  void ResetTimer();

  bool Running() const { return clock_.has_value(); }
  double SecondsLeft() const;

  QPointer<NewTimerLabelHandler> BaseHandler;  // Optional; bound anew at every start.

 private:
  void OnFrame() override;
  void OnDisable() override { StopTimer(); }
  void UpdateTimer(int version);

  std::optional<ServerTime> clock_;
  double end_timestamp_ = 0;
  std::optional<TimeInfoStruct> announced_;
};

}  // namespace korvel
