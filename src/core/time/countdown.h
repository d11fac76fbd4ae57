#pragma once

#include <utility>

#include "core/time/time_info.h"
#include "engine/scene/component.h"

namespace korvel {

// What both kinds of countdown share: the time that their labels show, the events that tell of it,
// and the callbacks of each countdown, the finish and the one that comes once when little time is
// left. Either callback may stop or restart the countdown.
class Countdown : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  const TimeInfoStruct& LabelInfo() const { return label_info_; }

  Event<> OnUpdateTime;  // When LabelInfo changes.
  Event<> OnTimeFinish;

 protected:
  // Drops the callbacks of the countdown before, and takes those of the next.
  void TakeCallbacks(Action callback, int time_to_action, Action in_time_callback) {
    DropCallbacks();
    if (callback) OnTimeFinish.Add(this, std::move(callback));
    time_to_action_ = time_to_action;
    in_time_callback_ = std::move(in_time_callback);
  }
  // The finish callback will not come, and a step in progress is told that it was replaced.
  void DropCallbacks() {
    ++version_;
    OnTimeFinish.Clear();
    in_time_callback_ = {};
  }
  // Runs the in-time callback, once. Returns whether the countdown of `version` goes on.
  bool RunInTimeCallback(int version) {
    if (in_time_callback_) std::exchange(in_time_callback_, {})();
    return !Replaced(version);
  }

  int Version() const { return version_; }
  bool Replaced(int version) const { return version_ != version; }
  int TimeToAction() const { return time_to_action_; }

  TimeInfoStruct label_info_;

 private:
  int version_ = 0;  // Counts the countdowns begun and dropped.
  int time_to_action_ = 0;
  Action in_time_callback_;
};

}  // namespace korvel
