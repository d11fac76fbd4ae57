/*
 * Checks the conversions between dates and Unix seconds and the two clocks built on server time.
 * The clock tests move game time, background time and the phone's date separately, to show which
 * of them each clock follows.
 */
#include "core/time/server_time.h"
#include "core/time/unix_time.h"
#include "core/time/utc_time_helper.h"
#include "support/canvas.h"
#include "support/runtime_test.h"

namespace korvel {
namespace {

using ClocksTest = RuntimeTest;

TEST(UnixTimeTest, ConvertsThroughUtcAndRoundsDown) {
  const QDateTime in_tehran =
      QDateTime::fromString("2023-11-15T01:43:20.900+03:30", Qt::ISODateWithMs);
  // 01:43:20.9 at +03:30 is 22:13:20.9 UTC on the day before; the fraction is dropped.
  EXPECT_EQ(ConvertToUnixTimestamp(in_tehran), 1'700'000'000);
  // Half a second before the epoch becomes -1, where cutting off the fraction would give 0.
  EXPECT_EQ(ConvertToUnixTimestamp(ConvertFromUnixTimestamp(-0.5)), -1);
  EXPECT_EQ(ConvertFromUnixTimestamp(1'700'000'000.25).toString(Qt::ISODateWithMs),
            "2023-11-14T22:13:20.250Z");
  EXPECT_EQ(ConvertFromUnixTimestamp(1e300).date().year(), 9999);
}

TEST_F(ClocksTest, ServerTimeFollowsRealTimeAndNotThePhonesClock) {
  Play(1);
  const ServerTime time(1000);
  Play(0.5);
  PauseFor(2);
  Clock().SetUtcNow(Clock().UtcNow().addDays(1));
  // 0.5 seconds played and 2 paused make 1002.5; the added day leaves no trace.
  EXPECT_NEAR(time.NowUnixTimestamp(), 1002.5, 1e-6);
}

TEST_F(ClocksTest, TheUtcClockIsThePhonesUntilItIsSetAndThenTicksOnceASecond) {
  auto* utc = Place<UtcTimeHelper>();
  Clock().SetUtcNow(ConvertFromUnixTimestamp(100.75));
  PauseFor(10);
  EXPECT_EQ(UtcTimeHelper::UtcTimestamp(), 110);

  utc->Init(9000);
  // A later Init replaces the earlier time.
  utc->Init(5000);
  EXPECT_EQ(UtcTimeHelper::UtcTimestamp(), 5000);
  Play(1.5);
  EXPECT_EQ(UtcTimeHelper::UtcTimestamp(), 5001);
  PauseFor(120);
  EXPECT_NEAR(UtcTimeHelper::UtcTimestamp(), 5121, 1e-6);
}

TEST_F(ClocksTest, TheUtcClockTicksOnInTheNextScene) {
  auto* utc = Place<UtcTimeHelper>();
  utc->Init(5000);
  Play(1);
  Destroy(utc);
  // This helper gets no Init, so 5000 + 1 + 2 shows that the time outlives the destroyed one.
  Place<UtcTimeHelper>();
  Play(2);
  EXPECT_EQ(UtcTimeHelper::UtcTimestamp(), 5003);
}

}  // namespace

}  // namespace korvel
