#pragma once

#include "engine/math/Vector.h"

namespace kestro {

/// A rotation. All angles are degrees: +90 about y turns +z into +x, +90 about x turns +z down.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static const Quat kIdentity;

  /// Turns about z, then x, then y.
  static Quat FromEuler(Vec3 degrees);
  static Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }
  static Quat AboutAxis(Vec3 axis, float degrees);
  /// Turns +z into `forward` and +y as near to `up` as it can; the identity for a zero direction.
  static Quat Looking(Vec3 forward, Vec3 up = Vec3::kUp);
  /// The shortest rotation that turns one direction into another.
  static Quat Between(Vec3 from, Vec3 to);
  /// From three orthonormal axes.
  static Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward);

  /// The angles of `FromEuler`, each in 0..360.
  Vec3 Euler() const;
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  /// The identity for a zero quaternion; NaN stays NaN.
  Quat Normalized() const;
  bool IsFinite() const { return Vec3{x, y, z}.IsFinite() && std::isfinite(w); }
};
inline constexpr Quat Quat::kIdentity{0, 0, 0, 1};

/// Rotates by `b` first.
constexpr Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Vec3 operator*(Quat q, Vec3 v) {
  const Vec3 axis{q.x, q.y, q.z};
  const Vec3 twice_cross = Cross(axis, v) * 2;
  return v + twice_cross * q.w + Cross(axis, twice_cross);
}
constexpr Quat& operator*=(Quat& a, Quat b) { return a = a * b; }
constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Approximate.
constexpr bool operator==(Quat a, Quat b) { return Dot(a, b) > 1 - 1e-6f; }

float AngleBetween(Quat a, Quat b);
/// Both interpolations clamp their factor and take the short arc.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float max_degrees);

}  // namespace kestro
