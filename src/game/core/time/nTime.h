#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Timing.h"

/// The game's clocks, all in milliseconds, and the one rule that pauses it.
namespace kestro::nTime {

// The cache that `UpTime` refreshes, so that all readers of one step see one time.
inline float GameThisFrame = 0;    ///< `Game()`.
inline float Ms_thisFrame = 0;     ///< `Ms()`.
inline int NetworkTimeCached = 0;  ///< The server's clock.
inline float deltaTimeAlpha = 1;   ///< The frame's length in 60 Hz frames.

inline uint32_t curFrameID = 0;  ///< Counts the root object's frame steps.

/// The wall clock: monotonic, and running during a pause.
float Ms();
inline float Total() { return Ms(); }
/// The game clock, which stands still during a pause.
float Game();
void UpTime();
/// Stops or resumes the game clock. Call it after changing anything that pauses the game.
void UpTimeScale();

/// The stopwatch that measures work. Any thread may read it.
int64_t Ticks();
float Millisecs(int64_t ticksWas);

/// A mark on the stopwatch.
struct Watch {
  int64_t ticksWas = 0;

  /// The time since the mark.
  float Ms() const { return Millisecs(ticksWas); }
};
inline Watch Cur() { return {Ticks()}; }

/// A mark on the work clock, for work that a frame's budget pays for.
struct WorkWatch {
  double started = timing::WorkClock();

  float Ms() const { return static_cast<float>((timing::WorkClock() - started) * 1000); }
};
inline Watch CurProfiler() { return Cur(); }

/// A span of network time, split for display.
struct HourMinSec {
  int hours = 0;
  int minutes = 0;
  int sec = 0;
  int ms = 0;  ///< Tenths of a second.

  /// Takes the time from `networkTime` until now.
  void SetMsElapse(int networkTime);
  /// As in "1:5:3_4".
  std::string GetText(bool showMs, bool zeroHours, bool zeroMinutes, bool showSecs) const;
};

}  // namespace kestro::nTime
