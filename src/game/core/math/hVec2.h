#pragma once

#include "engine/math/Vector.h"

/// Distances in the plane.
namespace kestro::hVec2 {

inline float FastLen(Vec2 a, Vec2 b) { return DistanceBetween(a, b); }
inline float FastLen(float a_x, float a_y, float b_x, float b_y) { return FastLen({a_x, a_y}, {b_x, b_y}); }

}  // namespace kestro::hVec2
