#pragma once

#include <array>

// The numbers of the daily wheel that a designer tunes. Each sector is as likely as any other, so a
// spin pays their average, 53 coins, about a hint and a level's coins.
namespace korvel::wheel_tuning {

// The coins of the ten sectors, counter-clockwise round the wheel. The first is under the pointer
// while the wheel has turned by 36 to 72 degrees, the last while it has turned by 0 to 36.
inline constexpr std::array<int, 10> kRewards = {25, 60, 20, 100, 30, 45, 15, 150, 35, 50};

// The speeds, in degrees a second, at which a flick sets the wheel going, by how fast it was.
// Between them a spin lasts from some three seconds and one turn to eight seconds and five turns.
inline constexpr double kSpeedUltraHigh = 520;
inline constexpr double kHighSpeed = 440;
inline constexpr double kMeduimSpeed = 360;
inline constexpr double kSlow = 280;
inline constexpr double kVerySlow = 200;

}  // namespace korvel::wheel_tuning
