#include "core/time/timer_handler.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"

namespace korvel {

void TimerHandler::StartTimer(double seconds, Action callback, bool check_on_pause,
                              int time_to_action, Action in_time_callback) {
  if (Running) StopTimer();
  OnUpdateTime.Clear();
  OnTimeFinish.Clear();
  if (callback) OnTimeFinish.Add(this, std::move(callback));
  if (BaseHandler) BaseHandler->Init(this);
  SecondsLeft = seconds;
  CheckOnPause = check_on_pause;
  Running = true;
  // A reply may start a countdown in the background: only the rest of that pause is its own.
  if (pause_time_) pause_time_ = Runtime::Get().Clock().RealTime();
  Start(CountDown(time_to_action, std::move(in_time_callback)));
}

void TimerHandler::StopTimer() {
  StopRoutines();
  if (!std::exchange(Running, false)) return;
  OnTimeFinish.Clear();
  SecondsLeft = 0;
  if (BaseHandler) BaseHandler->ShowPlainText(StoppedCountdownText(BaseHandler->Mode));
}

void TimerHandler::UpdateLabel() {
  LabelInfo = TimeInfoStruct::FromSeconds(SecondsLeft);
  OnUpdateTime.Raise();
}

void TimerHandler::OnPause(bool paused) {
  const double now = Runtime::Get().Clock().RealTime();
  if (!paused && Running && CheckOnPause) SecondsLeft -= now - pause_time_.value_or(now);
  pause_time_ = paused ? std::optional(now) : std::nullopt;
}

Routine TimerHandler::CountDown(int time_to_action, Action in_time_callback) {
  while (SecondsLeft > 0) {
    SecondsLeft -= 1;
    if (SecondsLeft == time_to_action && in_time_callback) {
      std::exchange(in_time_callback, {})();
      if (!Running) co_return;
    }
    UpdateLabel();
    co_await Seconds(1);
  }
  co_await EndOfFrame();
  Running = false;
  if (BaseHandler) BaseHandler->ShowPlainText("0");
  OnTimeFinish.Raise();
}

}  // namespace korvel

#include "moc_timer_handler.cpp"
