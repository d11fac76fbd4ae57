/*
 * Pins down the wheel's arithmetic without a scene: which sector an angle falls in and what it
 * pays, how a flick's lag picks a speed, how the wheel trails the finger, and how a spin slows and
 * stops. Drags and spins are stepped by hand with a fixed frame time, so each run gives the same
 * numbers. The spin test rebuilds the expected speeds beside a logged spin, using the logged
 * angles to know when an edge was near.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/frame_clock.h"
#include "rewards/wheel/daily/wheel_rules.h"
#include "rewards/wheel/daily/wheel_tuning.h"

namespace korvel {
namespace {

using testing::Optional;

constexpr double kFrame = FrameClock::kFrameTime;
// Frames are counted, not seconds, so this number holds only while kFrameTime is a sixtieth of a
// second.
constexpr int kFramesASlowing = 12;  // A fifth of a second.

// Throws for a sector outside the table instead of reading past its end.
int Reward(int sector) { return wheel_tuning::kRewards.at(static_cast<size_t>(sector)); }

TEST(WheelSectors, AnAngleLiesInTheSectorAboveItsLowerEdgeAndAnEdgeInNone) {
  const struct {
    double angle;
    std::optional<int> sector;
    // True less than 10 degrees from an edge, but not on the edge itself: 9.9 is near, while 10
    // and 36 are not.
    bool near_edge;
  } cases[] = {
      {40, 0, true},
      {10, 9, false},
      {9.9, 9, true},
      {350, 8, false},
      {350.1, 8, true},
      {18, 9, false},
      {54, 0, false},
      {71.9, 0, true},
      {72.1, 1, true},
      {46, 0, false},
      {45.9, 0, true},
      {62.1, 0, true},
      {26, 9, false},
      {26.1, 9, true},
      {0, std::nullopt, false},
      {36, std::nullopt, false},
      {324, std::nullopt, false},
      {360, std::nullopt, false},
      {-10, 8, false},
      {760, 0, true},
      {-324, std::nullopt, false},
      {359.999, 8, true},
      {0.001, 9, true},
  };
  for (const auto& [angle, sector, near_edge] : cases) {
    SCOPED_TRACE(angle);
    EXPECT_EQ(SectorAt(angle), sector);
    EXPECT_EQ(IsNearEdge(angle), near_edge);
    EXPECT_EQ(RewardAt(angle), sector ? Reward(*sector) : 0);
  }
}

TEST(WheelSectors, EachSectorPaysItsOwnCoins) {
  for (int sector = 0; sector < kSectorCount; ++sector) {
    // Sector 0 starts one sector angle past zero, at 36 degrees, so its middle is 1.5 * 36 = 54.
    // Sector 9 gives 378, which wraps round to 18.
    const double middle = NormalizedAngle((sector + 1.5) * kSectorAngle);
    EXPECT_THAT(SectorAt(middle), Optional(sector));
    EXPECT_EQ(RewardAt(middle), Reward(sector));
    EXPECT_FALSE(IsNearEdge(middle));
  }
}

TEST(WheelFlick, TheLagBehindTheFingerChoosesTheSpeed) {
  // Each threshold belongs to the faster speed: a lag of 19.99 is still VerySlow and 20 is already
  // Slow. Below 10 there is no spin.
  const struct {
    double lag;
    std::optional<SpinSpeed> speed;
  } cases[] = {
      {0, std::nullopt},         {9.99, std::nullopt},
      {10, SpinSpeed::VerySlow}, {19.99, SpinSpeed::VerySlow},
      {20, SpinSpeed::Slow},     {39.9, SpinSpeed::Slow},
      {40, SpinSpeed::Medium},   {59.9, SpinSpeed::Medium},
      {60, SpinSpeed::High},     {79.9, SpinSpeed::High},
      {80, SpinSpeed::Ultra},    {180, SpinSpeed::Ultra},
  };
  for (const auto& [lag, speed] : cases) {
    SCOPED_TRACE(lag);
    EXPECT_EQ(SpeedOfFlick(lag), speed);
  }
  for (const SpinSpeed speed : {SpinSpeed::Ultra, SpinSpeed::High, SpinSpeed::Medium,
                                SpinSpeed::Slow, SpinSpeed::VerySlow}) {
    EXPECT_THAT(SpinSpeedNamed(NameOf(speed)), Optional(speed));
  }
  EXPECT_EQ(SpinSpeedNamed("Fast"), std::nullopt);
  EXPECT_GT(DegreesPerSecond(SpinSpeed::Ultra), DegreesPerSecond(SpinSpeed::High));
  EXPECT_GT(DegreesPerSecond(SpinSpeed::Slow), DegreesPerSecond(SpinSpeed::VerySlow));
}

TEST(WheelFlick, TheWheelFollowsTheFingerTheShortWayAndCatchesUp) {
  WheelDrag drag;
  drag.Begin(18, -90);
  double wheel = drag.Follow(18, kFrame);
  EXPECT_EQ(drag.Lag(), 0);
  EXPECT_EQ(wheel, 18);

  drag.Move(wheel, -30);  // Sixty degrees on, counter-clockwise.
  EXPECT_TRUE(drag.TurnRight());
  wheel = drag.Follow(wheel, kFrame);
  // The lag is the distance found before this frame's step, so it still reads 60 although the
  // wheel has already moved.
  EXPECT_NEAR(drag.Lag(), 60, 1e-9);
  EXPECT_GT(wheel, 18);
  EXPECT_LT(wheel, 78);
  for (int frame = 0; frame < 600; ++frame) wheel = drag.Follow(wheel, kFrame);
  EXPECT_NEAR(wheel, 78, 0.01);
  EXPECT_EQ(drag.Lag(), 0);

  // Past the half turn the finger is nearer the other way round.
  drag.Begin(10, 0);
  drag.Move(10, -100);
  EXPECT_FALSE(drag.TurnRight());
  wheel = drag.Follow(10, kFrame);
  EXPECT_NEAR(drag.Lag(), 100, 1e-9);
  EXPECT_LT(wheel, 10);
  drag.Move(wheel, 100);  // As far the other way: 160 degrees on, counter-clockwise.
  EXPECT_TRUE(drag.TurnRight());
  drag.Follow(wheel, kFrame);
  // The target is the starting angle plus the finger's travel since Begin, 10 + 100 = 110. The
  // wheel has meanwhile slipped below 10, so the lag is a little over 100.
  EXPECT_NEAR(drag.Lag(), 100 + 10 - wheel, 1e-9);
}

// A spin, frame by frame.
struct SpinLog {
  std::vector<double> speeds;
  std::vector<double> angles;
};

// Entry 0 is the state after the first Advance. The cap on frames ends a spin that would otherwise
// never stop, and the caller then fails on the log's size.
SpinLog Spin(WheelSpin spin) {
  SpinLog log;
  while (spin.IsTurning() && log.speeds.size() < 100'000) {
    spin.Advance(kFrame);
    log.speeds.push_back(spin.Speed());
    log.angles.push_back(spin.Angle());
  }
  return log;
}

TEST(WheelSpin, ItSlowsEveryFifthOfASecondThenCreepsBackUntilAnEdgeOrStillness) {
  for (const bool right : {true, false}) {
    for (const double start : {18.0, 40.0, 200.0}) {
      SCOPED_TRACE(testing::Message() << (right ? "right from " : "left from ") << start);
      const double sign = right ? 1 : -1;
      const SpinLog log = Spin(WheelSpin(start, 100, right));
      ASSERT_FALSE(log.speeds.empty());
      ASSERT_LT(log.speeds.size(), 100'000u) << "It never stops";

      // 100 for the first fifth of a second, and then a step down every fifth: by 20 near an edge
      // and by 5 elsewhere, until the step that takes it past standing still.
      double speed = 100;
      size_t frame = 0;
      // Zero does not end this phase: from 0 one more step follows, to -5 or -20, hence the lower
      // bound checked after the loop.
      for (; speed >= 0; frame += kFramesASlowing) {
        SCOPED_TRACE(frame);
        // One frame short of the full twelve, because the twelfth Advance already reports the
        // lowered speed.
        for (size_t at = frame; at < frame + kFramesASlowing - 1; ++at) {
          EXPECT_DOUBLE_EQ(log.speeds.at(at), sign * speed);
        }
        const size_t slowed = frame + kFramesASlowing - 1;
        speed -= IsNearEdge(log.angles.at(slowed)) ? 20 : 5;
        EXPECT_DOUBLE_EQ(log.speeds.at(slowed), sign * speed);
      }
      EXPECT_LT(speed, 0);
      EXPECT_GE(speed, -20);
      // Backward for one more fifth, then forward by 2 a frame while clear of the edges.
      for (size_t at = frame - 1; at < frame + kFramesASlowing - 1; ++at) {
        EXPECT_DOUBLE_EQ(log.speeds.at(at), sign * speed);
      }
      // The last entry is left out, since stopping sets its speed to 0. From -15 the creep goes
      // -13, -11 and on to 1, unless an edge comes near first.
      for (frame += kFramesASlowing - 1; frame + 1 < log.speeds.size(); ++frame) {
        EXPECT_FALSE(IsNearEdge(log.angles[frame]));
        speed += 2;
        EXPECT_DOUBLE_EQ(log.speeds[frame], sign * speed);
      }
      EXPECT_EQ(log.speeds.back(), 0);
      EXPECT_TRUE(IsNearEdge(log.angles.back()) || speed >= 0);
    }
  }
}

TEST(WheelSpin, TheTunedSpeedsGiveSpinsWorthWatching) {
  const struct {
    SpinSpeed speed;
    double least_turns;
    double most_seconds;
  } cases[] = {
      {SpinSpeed::VerySlow, 0.4, 5},
      {SpinSpeed::Medium, 1.5, 8},
      {SpinSpeed::Ultra, 3.5, 12},
  };
  for (const auto& [speed, least_turns, most_seconds] : cases) {
    SCOPED_TRACE(NameOf(speed).toStdString());
    // Steps of 7 share no factor with the 36 degrees of a sector, so the starts cover every
    // whole-degree offset within one, edges included.
    for (double start = 1; start < 360; start += 7) {
      WheelSpin spin(start, speed, true);
      double turned = 0;
      int frames = 0;
      for (; spin.IsTurning(); ++frames) {
        spin.Advance(kFrame);
        // Signed, so the creep backward at the end is taken off the turns.
        turned += spin.Speed() * kFrame;
      }
      EXPECT_GE(turned / 360, least_turns);
      EXPECT_LE(frames * kFrame, most_seconds);
    }
  }
}

}  // namespace
}  // namespace korvel
