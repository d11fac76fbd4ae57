#pragma once

#include <QString>
#include <optional>

// The daily wheel's rules, without a screen. Angles are in degrees, counter-clockwise, and the
// wheel's angle is how far it has turned from its first place.
namespace korvel {

inline constexpr int kSectorCount = 10;
inline constexpr double kSectorAngle = 360.0 / kSectorCount;

// In [0, 360).
double NormalizedAngle(double degrees);

// The sector under the pointer: 0 to 8 for (36, 72) to (324, 360), and 9 for (0, 36). An angle on
// an edge between two sectors lies in none.
std::optional<int> SectorAt(double wheel_angle);
// Within a sector, less than 10 degrees from one of its edges.
bool IsNearEdge(double wheel_angle);
// The coins of the sector under the pointer; none on an edge.
int RewardAt(double wheel_angle);

enum class SpinSpeed { Ultra, High, Medium, Slow, VerySlow };

// How fast a flick sets the wheel going, by how far the wheel lagged behind the finger when it let
// go; nothing when it lagged too little to spin.
std::optional<SpinSpeed> SpeedOfFlick(double lag);
// "Ultra", "High", "Medium", "Slow" or "VerySlow".
QString NameOf(SpinSpeed speed);
std::optional<SpinSpeed> SpinSpeedNamed(const QString& name);
// Degrees a second.
double DegreesPerSecond(SpinSpeed speed);

// A spin, from its flick to its stop, a frame at a time. It slows every 0.2 s, harder near an
// edge, until it turns back a little; then it creeps forward until it stops, at once when it comes
// near an edge.
class WheelSpin {
 public:
  WheelSpin() = default;
  WheelSpin(double angle, SpinSpeed speed, bool turn_right)
      : WheelSpin(angle, DegreesPerSecond(speed), turn_right) {}
  WheelSpin(double angle, double degrees_per_second, bool turn_right);

  void Advance(double seconds);

  double Angle() const { return angle_; }
  double Speed() const { return speed_; }  // Signed: positive while it turns right.
  bool IsTurning() const { return phase_ != Phase::kStopped; }

 private:
  enum class Phase { kSlowing, kSettling, kStopped };

  bool IsForward() const { return turn_right_ ? speed_ >= 0 : speed_ <= 0; }
  void Slow();
  void Settle();

  double angle_ = 0;
  double speed_ = 0;
  bool turn_right_ = true;
  Phase phase_ = Phase::kStopped;
  double until_slowing_ = 0;
};

// The wheel under a finger: it follows the finger round its centre, a little behind. `pointer` is
// the finger's direction from the wheel's centre.
class WheelDrag {
 public:
  void Begin(double wheel_angle, double pointer);
  void Move(double wheel_angle, double pointer);
  // The end of a frame of `seconds`: measures the lag and moves the wheel towards the finger.
  // Returns the wheel's new angle.
  double Follow(double wheel_angle, double seconds);

  double Lag() const { return lag_; }
  bool TurnRight() const { return turn_right_; }

 private:
  double original_ = 0;
  double start_pointer_ = 0;
  double target_ = 0;
  double lag_ = 0;
  bool turn_right_ = false;
};

}  // namespace korvel
