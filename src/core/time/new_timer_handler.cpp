/*
 * Runs a countdown by measuring, on every frame, the distance from a server clock to a fixed end
 * time. The presence of `clock_` is what makes it running, and UpdateTimer does all the
 * announcing, both at the start and on frames.
 */
#include "core/time/new_timer_handler.h"

#include <cmath>
#include <stdexcept>

namespace korvel {
namespace {

TimeInfoStruct RoundedUp(double seconds) { return TimeInfoStruct::FromSeconds(std::ceil(seconds)); }

}  // namespace

void NewTimerHandler::StartTimerAt(double end_timestamp, const ServerTime& clock, Action callback,
                                   int time_to_action, Action in_time_callback) {
  // Checked before anything is reset, so a throw leaves the running countdown as it was.
  if (!std::isfinite(end_timestamp)) throw std::invalid_argument("endTimestamp");
  ResetTimer();
  TakeCallbacks(std::move(callback), time_to_action, std::move(in_time_callback));
  clock_ = clock;
  end_timestamp_ = end_timestamp;
  label_info_ = RoundedUp(SecondsLeft());
  if (BaseHandler) BaseHandler->Init(this);
  UpdateTimer(Version());
}

void NewTimerHandler::StopTimer() {
  // Read before the reset, which clears the clock that Running looks at.
  const bool was_running = Running();
  ResetTimer();
  if (was_running) OnUpdateTime.Raise();
}

void NewTimerHandler::ResetTimer() {
  DropCallbacks();
  clock_.reset();
  label_info_ = {};
  announced_.reset();
}

double NewTimerHandler::SecondsLeft() const {
  return clock_ ? std::max(0.0, end_timestamp_ - clock_->NowUnixTimestamp()) : 0;
}

void NewTimerHandler::OnFrame() {
  if (Running()) UpdateTimer(Version());
}

void NewTimerHandler::UpdateTimer(int version) {
  const double left = SecondsLeft();
  // The callbacks and listeners below may start another countdown on this object. `version` tells
  // whether that happened, so that this call does not go on to touch the new one.
  if (left <= TimeToAction() && !RunInTimeCallback(version)) return;

  const bool finished = left <= 0;
  if (finished) clock_.reset();
  label_info_ = RoundedUp(left);
  // Raised when the shown second changes, not every frame: 9.8 and 9.2 seconds left both show 10.
  if (std::exchange(announced_, label_info_) != label_info_) OnUpdateTime.Raise();
  if (!finished || Replaced(version)) return;

  OnTimeFinish.Raise();
  if (!Replaced(version)) ResetTimer();
}

}  // namespace korvel

#include "moc_new_timer_handler.cpp"
