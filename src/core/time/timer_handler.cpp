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
  MarkTimes();  // A reply may start a countdown in the background: only the rest is its own.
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

// At once on coming back, so that the label is right from the first frame. The countdown catches up
// itself too, should it not hear of a pause.
void TimerHandler::OnPause(bool paused) {
  if (!paused && Running) CatchUpWithRealTime();
}

void TimerHandler::MarkTimes() {
  const FrameClock& clock = Runtime::Get().Clock();
  real_mark_ = clock.RealTime();
  play_mark_ = clock.Time();
}

void TimerHandler::CatchUpWithRealTime() {
  // Below this the two clocks differ by rounding alone, and the whole seconds stay whole.
  constexpr double kSlack = 1e-3;
  const FrameClock& clock = Runtime::Get().Clock();
  const double lag = (clock.RealTime() - real_mark_) - (clock.Time() - play_mark_);
  if (CheckOnPause && lag > kSlack) SecondsLeft -= lag;
  MarkTimes();
}

Routine TimerHandler::CountDown() {
  const int version = Version();
  while (SecondsLeft > 0) {
    SecondsLeft -= 1;
    if (SecondsLeft == TimeToAction() && !RunInTimeCallback(version)) co_return;
    UpdateLabel();
    co_await Seconds(1);
    CatchUpWithRealTime();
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
