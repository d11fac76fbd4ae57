#include "core/time/timer_handler.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {

void TimerHandler::StartTimer(double seconds, Action callback, bool check_on_pause,
                              int time_to_action, Action in_time_callback) {
  if (Running) StopTimer();
  OnUpdateTime.Clear();
  TakeCallbacks(std::move(callback), time_to_action, std::move(in_time_callback));
  if (BaseHandler) BaseHandler->Init(this);
  SecondsLeft = seconds;
  CheckOnPause = check_on_pause;
  Running = true;
  // A reply may start a countdown in the background: only the rest of that pause is its own.
  if (pause_time_) pause_time_ = Runtime::Get().Clock().RealTime();
  Start(CountDown());
}

void TimerHandler::StopTimer() {
  StopRoutines();
  if (!std::exchange(Running, false)) return;
  DropCallbacks();
  SecondsLeft = 0;
  if (BaseHandler) BaseHandler->ShowPlainText(StoppedCountdownText(BaseHandler->Mode));
}

void TimerHandler::UpdateLabel() {
  label_info_ = TimeInfoStruct::FromSeconds(SecondsLeft);
  OnUpdateTime.Raise();
}

void TimerHandler::OnPause(bool paused) {
  const double now = Runtime::Get().Clock().RealTime();
  if (!paused && Running && CheckOnPause) SecondsLeft -= now - pause_time_.value_or(now);
  pause_time_ = paused ? std::optional(now) : std::nullopt;
}

Routine TimerHandler::CountDown() {
  const int version = Version();
  while (SecondsLeft > 0) {
    SecondsLeft -= 1;
    if (SecondsLeft == TimeToAction() && !RunInTimeCallback(version)) co_return;
    UpdateLabel();
    co_await Seconds(1);
  }
  if (SecondsLeft < 0) {  // The time ran out in the background: the label still shows its last.
    SecondsLeft = 0;
    UpdateLabel();
  }
  co_await EndOfFrame();
  Running = false;
  if (BaseHandler) BaseHandler->ShowPlainText("0");
  OnTimeFinish.Raise();
}

}  // namespace korvel

#include "moc_timer_handler.cpp"
