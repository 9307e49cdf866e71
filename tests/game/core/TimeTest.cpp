/*
 * Checks the clock, the stopwatch and the splitting of an elapsed time into text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "game/core/time/nTime.h"

namespace kestro {
namespace {

TEST(WallClock, StartsAboveZeroAndIgnoresAChangeOfLocalTime) {
  const float before = nTime::Ms();
  EXPECT_GT(before, 0);
  // In a POSIX zone a minus means ahead of UTC, here by 11 hours, far more than the minute allowed
  // below.
  setenv("TZ", "FAR-11", 1);
  tzset();
  EXPECT_NEAR(nTime::Ms(), before, 60'000);
}

TEST(Stopwatch, MeasuresInMilliseconds) {
  const nTime::Watch watch = nTime::Cur();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_GE(watch.Ms(), 30);
  EXPECT_LT(watch.Ms(), 3000) << "a stopwatch tick is not a millisecond";
}

TEST(ElapsedTime, IsSplitWithoutLeadingZeros) {
  nTime::HourMinSec time;
  nTime::NetworkTimeCached = 3'903'499;
  time.SetMsElapse(0);
  // 3,903,499 ms is 1 h 5 min 3.499 s, and the last figure is the tenths, cut off. A moment 69 s
  // ahead gives a negative time, with the sign on both parts.
  EXPECT_EQ(time.GetText(true, true, true, true), "1:5:3_4");
  time.SetMsElapse(3'903'499 + 69'000);
  EXPECT_EQ(time.GetText(false, false, false, true), "-1:-9");
}

}  // namespace
}  // namespace kestro
