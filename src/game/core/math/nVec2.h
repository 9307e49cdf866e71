#pragma once

#include "engine/math/Vector.h"

/// Angles and segments in the plane.
namespace kestro::nVec2 {

using kestro::Cross;
using kestro::Dot;

/// A quarter turn counter-clockwise.
constexpr Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
/// Turns counter-clockwise by `angle` radians.
Vec2 Rot(Vec2 v, float angle);
/// The clockwise angle from the unit vector `by_vec` to `vec`, in -pi..pi; 0 when it has none.
float GetAngeInRadians(Vec2 vec, Vec2 by_vec);
/// The heading of `vec` from `by_vec`, positive to the right.
inline float GetAngeInRadiansXZ(Vec3 vec, Vec3 by_vec = Vec3::kForward) {
  return GetAngeInRadians(vec.XZ(), by_vec.XZ());
}
/// The clockwise angle from one unit vector to another, in degrees.
float Angle(Vec2 v, Vec2 w);
Vec2 ClosestPointOnSegment(Vec2 P, Vec2 A, Vec2 B);

}  // namespace kestro::nVec2
