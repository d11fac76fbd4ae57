#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

#include "engine/core/event.h"

namespace korvel {

// The one clock. Hooks, routines, delayed calls, tweens and QML clips all advance in Step(), which
// a timer calls in play and a test calls by hand.
class FrameClock : public QObject {
 public:
  static constexpr double kFrameTime = 1.0 / 60;
  // What loops on a screen for as long as the screen stays, such as drifting petals or a pulsing
  // button, shows a new picture only this often: each such picture is a whole window redrawn.
  static constexpr double kAmbientRate = 15;

  explicit FrameClock(bool stepped);
  ~FrameClock() override;

  // Seconds of play: they stand still while the game is paused.
  double Time() const { return time_; }
  double DeltaTime() const { return delta_time_; }
  // Whether this frame is one in which ambient motion shows its new state. All of it shares these
  // frames, so that together it redraws the window no more often than one of it would.
  bool IsAmbientFrame() const { return ambient_frame_; }
  // Seconds since the start, paused or not.
  double RealTime() const;
  QDateTime UtcNow() const;
  void SetUtcNow(const QDateTime& now);

  // Runs one frame. While paused, only real time passes, and OnPausedStep hears of it.
  void Step(double seconds = kFrameTime);
  // Lets real time pass on a stepped clock without a frame.
  void Skip(double seconds) { stepped_real_time_ += seconds; }

  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused);

  // Held while the outside world is at work (a request in flight), to tell whoever steps the clock
  // not to run ahead of real time.
  [[nodiscard]] std::shared_ptr<void> HoldToRealTime() { return real_time_hold_; }
  bool IsHeldToRealTime() const { return real_time_hold_.use_count() > 1; }

  // The phases of a frame, in order. Clips advance between the first two.
  Event<double> OnFrame;
  Event<double> OnAnimate;
  Event<> OnFrameEnd;
  Event<bool> OnPause;
  // What stands outside the game, such as a sheet of the desktop's own over a paused game, moves
  // on real time. While this has handlers, a clock that runs in real time steps through a pause.
  Event<double> OnPausedStep;

 private:
  class ClipDriver;

  void StepToNow();

  const bool stepped_;
  std::unique_ptr<ClipDriver> clips_;
  QTimer timer_;
  QElapsedTimer since_start_;
  std::shared_ptr<void> real_time_hold_ = std::make_shared<char>();
  double time_ = 0;
  double delta_time_ = 0;
  double stepped_real_time_ = 0;
  double last_step_at_ = 0;
  qint64 utc_offset_ms_ = 0;
  bool paused_ = false;
  bool ambient_frame_ = true;
};

}  // namespace korvel
