/*
 * Makes rotations from angles, axes and directions, reads angles back and interpolates. Degenerate
 * input passes down a chain: Looking falls back to Between, and Between to AboutAxis.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace kestro {
namespace {

// GLM's constructor takes w first, whereas Quat stores it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero reads back as 0, not as 360.
float PositiveDegrees(double radians) {
  constexpr float kNoise = 1e-4f;
  const float degrees = static_cast<float>(radians * kRadToDeg);
  // -90 becomes 270, while -0.00005 becomes 0.
  return degrees < -kNoise ? degrees + 360 : Max(degrees, 0);
}

}  // namespace

Quat Quat::FromEuler(Vec3 degrees) {
  return AboutAxis(Vec3::kUp, degrees.y) * AboutAxis(Vec3::kRight, degrees.x) * AboutAxis(Vec3::kForward, degrees.z);
}

Quat Quat::AboutAxis(Vec3 axis, float degrees) {
  if (axis == Vec3::kZero) return kIdentity;
  // A quaternion holds the half angle: a turn of 90 degrees has w = cos 45, about 0.707.
  const float half = degrees * kDegToRad / 2;
  const Vec3 scaled = axis.Normalized() * std::sin(half);
  return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quat Quat::Looking(Vec3 forward, Vec3 up) {
  forward = forward.Normalized();
  if (forward == Vec3::kZero) return kIdentity;
  const Vec3 right = Cross(up.Normalized(), forward).Normalized();
  // With `up` along `forward` there is no right axis to derive, so the roll is left to the
  // shortest turn.
  if (right == Vec3::kZero) return Between(Vec3::kForward, forward);
  return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::Between(Vec3 from, Vec3 to) {
  from = from.Normalized();
  to = to.Normalized();
  // Adding 1 to the cosine halves the angle once normalized. For perpendicular directions the axis
  // and w both have length 1 and become 0.707, a turn of 90 degrees.
  const float w = 1 + Dot(from, to);
  // Opposite directions have a zero cross product, and a half turn about any perpendicular axis
  // joins them.
  if (w < 1e-6f) return AboutAxis(AnyPerpendicular(from), 180);
  const Vec3 axis = Cross(from, to);
  return Quat{axis.x, axis.y, axis.z, w}.Normalized();
}

Quat Quat::FromAxes(Vec3 right, Vec3 up, Vec3 forward) {
  const glm::mat3 basis(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z);
  return FromGlm(glm::quat_cast(basis)).Normalized();
}

Vec3 Quat::Euler() const {
  const Vec3 right = *this * Vec3::kRight, up = *this * Vec3::kUp, forward = *this * Vec3::kForward;
  const float level = forward.XZ().Length();
  // `level` is never negative, so the pitch stays within 90 degrees of the horizon, read back as
  // 0..90 or 270..360.
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  if (level < 1e-3f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  // right.y and up.y are the sine and cosine of the roll, both times the cosine of the pitch,
  // which cancels out.
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length == 0) return kIdentity;
  return {x / length, y / length, z / length, w / length};
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = a.Inverse() * b;
  // q and -q are the same rotation; the absolute w picks the shorter turn, at most 180 degrees.
  return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
  // The sign flips `b` when it lies on the far side, which keeps the blend on the short arc.
  const float from = 1 - Clamp01(t), to = Clamp01(t) * Sign(Dot(a, b));
  return Quat{a.x * from + b.x * to, a.y * from + b.y * to, a.z * from + b.z * to, a.w * from + b.w * to}.Normalized();
}

Quat Slerp(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))).Normalized(); }

Quat RotateTowards(Quat from, Quat to, float max_degrees) {
  const float angle = AngleBetween(from, to);
  // With 90 degrees to go and a step of 30, the factor is 1/3. Testing first lands exactly on `to`
  // and, for a step of 0 or more, avoids dividing by a zero angle.
  return angle <= max_degrees ? to : Slerp(from, to, max_degrees / angle);
}

}  // namespace kestro
