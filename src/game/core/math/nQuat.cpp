/*
 * Builds rotations from an axis and angle or from two directions.
 */
#include "game/core/math/nQuat.h"

namespace kestro::nQuat {

Quat FromAngleAxis(float rfAngle, Vec3 rkAxis) {
  const Vec3 axis = rkAxis * std::sin(rfAngle / 2);
  return {axis.x, axis.y, axis.z, std::cos(rfAngle / 2)};
}

Quat Norm(Quat q) {
  const float length = std::sqrt(Dot(q, q));
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quat getRotationTo(Vec3 a, Vec3 b) {
  constexpr float kOpposite = 1e-6f - 1;
  a = a.Normalized();
  b = b.Normalized();
  const float cosine = Dot(a, b);
  if (cosine >= 1) return {};
  // Near a half turn the cross product below vanishes, so an axis at right angles to `a` is made
  // from right, or from up when `a` lies along right.
  if (cosine < kOpposite) {
    const Vec3 axis = Cross(Vec3::kRight, a).Normalized();
    return FromAngleAxis(kPi, axis == Vec3::kZero ? Cross(Vec3::kUp, a).Normalized() : axis);
  }
  const Vec3 axis = Cross(a, b);
  // Adding 1 to the cosine halves the angle once normalised: at 90 degrees, axis length 1 and w =
  // 1 both become 0.707.
  return Norm({axis.x, axis.y, axis.z, 1 + cosine});
}

}  // namespace kestro::nQuat
