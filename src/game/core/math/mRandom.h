#pragma once

#include "engine/math/Random.h"

/// The game's own shared random numbers. Main thread only.
namespace kestro::mRandom {

/// Seeded from the calendar clock; assign to it for a repeatable run.
extern Random rd;

/// From `min` up to but without `max`; `min` when that range is empty.
inline int Range(int min, int max) { return rd.RangeInt(min, max); }
inline float Range(float a, float b) { return rd.Range(a, b); }
inline float Range01() { return rd.Value(); }
inline bool RangeBool() { return rd.Value() > 0.5f; }

}  // namespace kestro::mRandom
