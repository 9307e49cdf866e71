#pragma once

#include "engine/math/Quat.h"

/// Quaternion helpers that work in radians.
namespace kestro::nQuat {

/// The axis is taken as it is.
Quat FromAngleAxis(float rfAngle, Vec3 rkAxis);
/// `q` must not be zero.
Quat Norm(Quat q);
constexpr Quat UnitInverse(Quat q) { return q.Inverse(); }
inline Quat FromAxes(Vec3 xaxis, Vec3 yaxis, Vec3 zaxis) { return Quat::FromAxes(xaxis, yaxis, zaxis); }
/// The shortest rotation that turns direction `a` into `b`.
Quat getRotationTo(Vec3 a, Vec3 b);

}  // namespace kestro::nQuat
