/*
 * Works out angles, projections and limited moves for the vector types. Plane vectors are laid on
 * the ground so that one 3D routine measures the angles, and the direction of a Slerp comes from a
 * quaternion turn. Zero vectors get a branch of their own where a length would otherwise be a
 * divisor.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quat.h"

namespace kestro {

float AngleBetween(Vec2 a, Vec2 b) { return AngleBetween(FromXZ(a), FromXZ(b)); }

float AngleBetween(Vec3 a, Vec3 b) {
  constexpr float kSmallestProduct = 1e-30f;
  // Two vectors of length 1e-8 give a product of 1e-32 and so the angle 0.
  if (a.LengthSquared() * b.LengthSquared() < kSmallestProduct) return 0;
  // Both arguments carry the same factor, the product of the lengths, so neither vector has to be
  // normalized, and rounding cannot leave the valid range as it could with an arc cosine.
  return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return AngleBetween(a, b) * Sign(Dot(axis, Cross(a, b))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  // A zero vector has no direction to turn from or to, so the blend is a straight line.
  if (a == Vec3::kZero || b == Vec3::kZero) return Lerp(a, b, t);
  const Quat turn = Slerp(Quat::kIdentity, Quat::Between(a, b), t);
  return turn * a.Normalized() * Lerp(a.Length(), b.Length(), t);
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const float length_squared = onto.LengthSquared();
  return length_squared > 0 ? onto * (Dot(v, onto) / length_squared) : Vec3::kZero;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 ClampLength(Vec3 v, float max_length) {
  return v.LengthSquared() > Square(max_length) ? v * (max_length / v.Length()) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  const float distance = DistanceBetween(from, to);
  // The test for 0 matters when `max_step` is negative, where the first test fails and the
  // division would be by zero.
  return distance <= max_step || distance == 0 ? to : LerpUnclamped(from, to, max_step / distance);
}

Vec3 AnyPerpendicular(Vec3 v) {
  // Crosses with an axis that `v` cannot be parallel to: up is taken only when y does not outweigh
  // z. The fallback below serves a `v` too short to have a direction.
  const Vec3 side = Cross(std::abs(v.y) > std::abs(v.z) ? Vec3::kBack : Vec3::kUp, v).Normalized();
  return side == Vec3::kZero ? Vec3::kRight : side;
}

}  // namespace kestro
