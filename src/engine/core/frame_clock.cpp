/*
 * Turns elapsed time into frames: a timer in play, or the caller of a stepped clock, reaches
 * Step(), which adds to play time and raises the frame events, with Qt's animations moved on
 * between them. Those animations read play time through the driver, so they stand still in a
 * pause. Real time is kept apart from it, and the UTC time is a base plus an adjustable offset.
 */
#include "engine/core/frame_clock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <cmath>

namespace korvel {
namespace {

constexpr int kTimerIntervalMs = 16;
constexpr double kLongestFrame = 0.1;  // After a stall, animations go on from where they were.

qint64 Milliseconds(double seconds) { return std::llround(seconds * 1000); }

class EndlessAnimation : public QAbstractAnimation {
  int duration() const override { return -1; }
  void updateCurrentTime(int) override {}
};

}  // namespace

// Makes Qt's animations read our time.
class FrameClock::ClipDriver : public QAnimationDriver {
 public:
  explicit ClipDriver(const FrameClock& clock) : clock_(clock) {
    install();
    // With nothing but pauses running, Qt would leave the driver and wait on a real timer.
    keep_driving_.start();
    QCoreApplication::sendPostedEvents();
  }

  ~ClipDriver() override {
    keep_driving_.stop();
    QCoreApplication::sendPostedEvents();
    uninstall();
  }

  qint64 elapsed() const override { return Milliseconds(clock_.Time()); }

 private:
  const FrameClock& clock_;
  EndlessAnimation keep_driving_;
};

FrameClock::FrameClock(bool stepped)
    : stepped_(stepped), clips_(std::make_unique<ClipDriver>(*this)) {
  since_start_.start();
  if (stepped_) {
    SetUtcNow(QDateTime::currentDateTimeUtc());
    return;
  }
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameClock::StepToNow);
  timer_.start(kTimerIntervalMs);
}

FrameClock::~FrameClock() = default;

double FrameClock::RealTime() const {
  return stepped_ ? stepped_real_time_ : static_cast<double>(since_start_.nsecsElapsed()) / 1e9;
}

QDateTime FrameClock::UtcNow() const {
  const qint64 base = stepped_ ? Milliseconds(RealTime()) : QDateTime::currentMSecsSinceEpoch();
  return QDateTime::fromMSecsSinceEpoch(base + utc_offset_ms_, Qt::UTC);
}

// UtcNow() already includes the old offset, so only the difference is added and repeated calls do
// not pile up.
void FrameClock::SetUtcNow(const QDateTime& now) { utc_offset_ms_ += UtcNow().msecsTo(now); }

void FrameClock::Step(double seconds) {
  Skip(seconds);
  if (paused_) return OnPausedStep.Raise(seconds);
  delta_time_ = seconds;
  const double before = std::exchange(time_, time_ + seconds);
  // With steps of 1/60 s, 3/60 s gives floor(0.75) = 0 and 4/60 s gives 1, so every fourth frame
  // is ambient.
  const auto ambient_frames = [](double time) {
    constexpr double kRounding = 1e-6;  // So that a sum of frame times lands on its boundary.
    return std::floor(time * kAmbientRate + kRounding);
  };
  ambient_frame_ = ambient_frames(time_) != ambient_frames(before);
  OnFrame.Raise(seconds);
  clips_->advance();
  OnAnimate.Raise(seconds);
  OnFrameEnd.Raise();
}

void FrameClock::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    if (!OnPausedStep.HasHandlers()) timer_.stop();
  } else if (!stepped_) {
    // Otherwise the first step after a pause would count the pause as a frame, up to the cap.
    last_step_at_ = RealTime();
    timer_.start();
  }
  OnPause.Raise(paused);
}

void FrameClock::StepToNow() {
  // The last paused handler may have left since the pause began; this tick still runs, then the
  // timer rests.
  if (paused_ && !OnPausedStep.HasHandlers()) timer_.stop();
  const double now = RealTime();
  // After a stall of 2 s the step is 0.1 s and the other 1.9 s are dropped, since last_step_at_
  // has already moved to now.
  Step(std::min(now - std::exchange(last_step_at_, now), kLongestFrame));
}

}  // namespace korvel
