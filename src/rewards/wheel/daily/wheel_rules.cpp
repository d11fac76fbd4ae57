/*
 * Turns the wheel's angle into a sector and its coins, and works out the wheel's motion frame by
 * frame. While a finger holds the wheel, WheelDrag moves it and measures its lag; SpeedOfFlick
 * turns such a lag into a speed class, whose speed can start a WheelSpin. The spin slows, settles
 * and stops, and IsNearEdge decides both how hard it slows and how soon it stops. Angles go
 * through NormalizedAngle before they are split into sectors or compared.
 */
#include "rewards/wheel/daily/wheel_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rewards/wheel/daily/wheel_tuning.h"

namespace korvel {
namespace {

constexpr double kTurn = 360;
constexpr double kNearEdge = 10;

constexpr double kSlowingEvery = 0.2;
constexpr double kSlowingNearEdge = 20;
constexpr double kSlowing = 5;
constexpr double kSettling = 2;  // A frame.
// Frames of a fifth of a second add up to a little more or less than that.
constexpr double kSlack = 1e-6;

constexpr double kFollowRate = 4;  // Of the lag, a second.
// Below this cosine of half the lag, the wheel has caught up with the finger.
constexpr double kCaughtUp = 0.999999;

struct SpeedClass {
  SpinSpeed speed;
  const char* name;
  double least_lag;
  double degrees_per_second;
};

// Sorted from the greatest least_lag down, since SpeedOfFlick takes the first row that fits: a lag
// of 65 fails 80 and gives High. ClassOf relies on a row for each SpinSpeed.
constexpr SpeedClass kSpeeds[] = {
    {SpinSpeed::Ultra, "Ultra", 80, wheel_tuning::kSpeedUltraHigh},
    {SpinSpeed::High, "High", 60, wheel_tuning::kHighSpeed},
    {SpinSpeed::Medium, "Medium", 40, wheel_tuning::kMeduimSpeed},
    {SpinSpeed::Slow, "Slow", 20, wheel_tuning::kSlow},
    {SpinSpeed::VerySlow, "VerySlow", 10, wheel_tuning::kVerySlow},
};

const SpeedClass& ClassOf(SpinSpeed speed) {
  return *std::ranges::find(kSpeeds, speed, &SpeedClass::speed);
}

// From `from` to `to` the short way round, in (-180, 180].
double Difference(double from, double to) {
  // From 10 to 350 the turn is 340, so the short way is -20.
  const double difference = NormalizedAngle(to - from);
  return difference > kTurn / 2 ? difference - kTurn : difference;
}

}  // namespace

double NormalizedAngle(double degrees) {
  const double angle = std::fmod(degrees, kTurn);
  const double normalized = angle < 0 ? angle + kTurn : angle;
  return normalized >= kTurn ? 0 : normalized;  // A tiny negative angle rounds up to a turn.
}

std::optional<int> SectorAt(double wheel_angle) {
  const double angle = NormalizedAngle(wheel_angle);
  if (std::fmod(angle, kSectorAngle) == 0) return std::nullopt;
  // 50 / 36 truncates to 1, which is sector 0; 20 / 36 truncates to 0, which is sector 9.
  const int lower_edge = static_cast<int>(angle / kSectorAngle);
  return lower_edge == 0 ? kSectorCount - 1 : lower_edge - 1;
}

bool IsNearEdge(double wheel_angle) {
  if (!SectorAt(wheel_angle)) return false;
  const double within = std::fmod(NormalizedAngle(wheel_angle), kSectorAngle);
  return within < kNearEdge || within > kSectorAngle - kNearEdge;
}

int RewardAt(double wheel_angle) {
  const std::optional<int> sector = SectorAt(wheel_angle);
  return sector ? wheel_tuning::kRewards.at(static_cast<size_t>(*sector)) : 0;
}

std::optional<SpinSpeed> SpeedOfFlick(double lag) {
  for (const SpeedClass& speed : kSpeeds) {
    if (lag >= speed.least_lag) return speed.speed;
  }
  return std::nullopt;
}

QString NameOf(SpinSpeed speed) { return ClassOf(speed).name; }

std::optional<SpinSpeed> SpinSpeedNamed(const QString& name) {
  const auto speed = std::ranges::find(kSpeeds, name, &SpeedClass::name);
  if (speed == std::end(kSpeeds)) return std::nullopt;
  return speed->speed;
}

double DegreesPerSecond(SpinSpeed speed) { return ClassOf(speed).degrees_per_second; }

WheelSpin::WheelSpin(double angle, double degrees_per_second, bool turn_right)
    : angle_(NormalizedAngle(angle)),
      speed_(turn_right ? degrees_per_second : -degrees_per_second),
      turn_right_(turn_right),
      phase_(Phase::kSlowing),
      until_slowing_(kSlowingEvery) {}

// Moves the wheel at the speed it had before the frame, then changes the speed. A frame of 0.5 s
// takes two slowing steps and leaves 0.1 s to the next.
void WheelSpin::Advance(double seconds) {
  if (phase_ == Phase::kStopped) return;
  angle_ = NormalizedAngle(angle_ + speed_ * seconds);
  if (phase_ == Phase::kSlowing) {
    until_slowing_ -= seconds;
    while (phase_ == Phase::kSlowing && until_slowing_ <= kSlack) Slow();
  }
  if (phase_ == Phase::kSettling) Settle();
}

// The step that takes the wheel past standing still holds for a fifth of a second too.
void WheelSpin::Slow() {
  // Speed 0 still counts as forward. Turning right and clear of the edges, 5 goes to 0, then to
  // -5, and the call after that starts the settling.
  if (!IsForward()) {
    phase_ = Phase::kSettling;
    return;
  }
  const double step = IsNearEdge(angle_) ? kSlowingNearEdge : kSlowing;
  speed_ += turn_right_ ? -step : step;
  until_slowing_ += kSlowingEvery;
}

void WheelSpin::Settle() {
  // Runs once per Advance, whatever the frame's length. From -5, turning right, the speed goes to
  // -3, -1 and 1, and the next call stops the wheel.
  const bool turns_back = turn_right_ ? speed_ < 0 : speed_ > 0;
  if (turns_back && !IsNearEdge(angle_)) {
    speed_ += turn_right_ ? kSettling : -kSettling;
    return;
  }
  speed_ = 0;
  phase_ = Phase::kStopped;
}

void WheelDrag::Begin(double wheel_angle, double pointer) {
  original_ = NormalizedAngle(wheel_angle);
  start_pointer_ = pointer;
  target_ = original_;
  lag_ = 0;
}

void WheelDrag::Move(double wheel_angle, double pointer) {
  target_ = NormalizedAngle(original_ + pointer - start_pointer_);
  const double ahead = NormalizedAngle(target_ - NormalizedAngle(wheel_angle));
  turn_right_ = ahead > 0 && ahead < kTurn / 2;
}

double WheelDrag::Follow(double wheel_angle, double seconds) {
  // Measured before the move: 40 degrees behind in a frame of 0.05 s gives a lag of 40 and a move
  // of 8. From 0.25 s up, the wheel lands on the target.
  const double difference = Difference(wheel_angle, target_);
  // Half the lag stays within a quarter turn, where the cosine only falls as the lag grows.
  // kCaughtUp turns a lag under about 0.16 degrees into 0.
  const double half_lag = std::abs(difference) / 2 * std::numbers::pi / (kTurn / 2);
  lag_ = std::cos(half_lag) > kCaughtUp ? 0 : std::abs(difference);
  return NormalizedAngle(wheel_angle + difference * std::min(1.0, kFollowRate * seconds));
}

}  // namespace korvel
