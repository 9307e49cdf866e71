/*
 * Provides the small value types with 2, 3 and 4 components and the arithmetic on them, most of it
 * usable in constant expressions. Equality and normalizing of Vec2 and Vec3 share one tolerance,
 * so equality is not transitive: a can equal b and b equal c while a differs from c. Functions
 * named Lerp clamp their factor, and LerpUnclamped runs on past both ends. Angles are in degrees
 * throughout.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace kestro {

/// Vectors closer than this are equal, and shorter ones have no direction.
inline constexpr float kVectorTolerance = 1e-5f;

struct Vec2 {
  float x = 0, y = 0;

  // Declared here and defined below the struct, because a constexpr member of the struct's own
  // type needs the type to be complete.
  static const Vec2 kZero, kOne;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  /// Zero for a vector without a direction.
  Vec2 Normalized() const {
    // The length is compared before dividing, so a vector of length 0.000001 gives zero rather
    // than a direction made of rounding noise.
    const float length = Length();
    return length > kVectorTolerance ? Vec2{x / length, y / length} : Vec2{};
  }
  // The index is not checked: anything but 0 means y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};
inline constexpr Vec2 Vec2::kZero{0, 0}, Vec2::kOne{1, 1};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float s) { return a = a * s; }
constexpr Vec2& operator/=(Vec2& a, float s) { return a = a / s; }
/// Approximate.
constexpr bool operator==(Vec2 a, Vec2 b) { return (a - b).LengthSquared() < Square(kVectorTolerance); }
// Multiplies axis by axis, unlike Dot, which also adds up the products.
constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z of the 3D cross product. It is positive when `b` lies counter-clockwise from `a`, with y
// up: (1, 0) and (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Works on each axis alone, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {Min(a.x, b.x), Min(a.y, b.y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {Max(a.x, b.x), Max(a.y, b.y)}; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline float DistanceBetween(Vec2 a, Vec2 b) { return (a - b).Length(); }
/// In degrees, 0..180; 0 when either vector is zero.
float AngleBetween(Vec2 a, Vec2 b);

/// Left-handed: x right, y up, z forward.
struct Vec3 {
  // The order and tight packing matter: the navigation code passes the address of `x` to Recast
  // and Detour as an array of three floats, and a whole array of these as a list of vertices.
  float x = 0, y = 0, z = 0;

  static const Vec3 kZero, kOne, kRight, kLeft, kUp, kDown, kForward, kBack;

  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(LengthSquared()); }
  /// Zero for a vector without a direction.
  Vec3 Normalized() const {
    const float length = Length();
    return length > kVectorTolerance ? Vec3{x / length, y / length, z / length} : Vec3{};
  }
  // False as soon as one component is infinite or NaN.
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  constexpr Vec2 XY() const { return {x, y}; }
  // The depth z lands in the result's `y`; FromXZ puts it back.
  constexpr Vec2 XZ() const { return {x, z}; }
  constexpr Vec3 WithY(float height) const { return {x, height, z}; }
  // The index is not checked: anything but 0 and 1 means z.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};
inline constexpr Vec3 Vec3::kZero{0, 0, 0}, Vec3::kOne{1, 1, 1}, Vec3::kRight{1, 0, 0}, Vec3::kLeft{-1, 0, 0},
    Vec3::kUp{0, 1, 0}, Vec3::kDown{0, -1, 0}, Vec3::kForward{0, 0, 1}, Vec3::kBack{0, 0, -1};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr Vec3& operator*=(Vec3& a, float s) { return a = a * s; }
constexpr Vec3& operator/=(Vec3& a, float s) { return a = a / s; }
/// Approximate.
constexpr bool operator==(Vec3 a, Vec3 b) { return (a - b).LengthSquared() < Square(kVectorTolerance); }
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
/// Undoes `Scale`. Along an axis that is scaled to nothing there is no answer, and 0 stands in.
constexpr Vec3 Unscale(Vec3 v, Vec3 scale) {
  // The test is exact, so a tiny factor still divides and can give a huge result.
  const auto divide = [](float length, float factor) { return factor == 0 ? 0.f : length / factor; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order counts, as swapping the arguments flips the sign. In these axes right cross up gives
// forward: (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)}; }
// The larger of each component and its negative: (-2, 3, 0) becomes (2, 3, 0).
constexpr Vec3 Abs(Vec3 a) { return Max(a, -a); }
// A `t` of 1.5 ends half the distance beyond `b`.
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// The point on the ground plan `xz` at a height.
constexpr Vec3 FromXZ(Vec2 xz, float y = 0) { return {xz.x, y, xz.y}; }
inline float DistanceBetween(Vec3 a, Vec3 b) { return (a - b).Length(); }
/// In degrees, 0..180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// In degrees, -180..180: positive when the turn from `a` to `b` is a positive one about `axis`.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
/// Interpolates direction and length separately.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
// The part of `v` along `onto`, which may have any length but zero; for zero the result is zero.
// With v = (3, 4, 0) and onto = (2, 0, 0) the factor is 6 / 4 = 1.5 and the result (3, 0, 0).
Vec3 Project(Vec3 v, Vec3 onto);
// What remains of `v` once its part along `normal` is gone. The normal need not be of unit length,
// and a zero one leaves `v` as it is.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// Keeps the direction and shortens `v` if it is too long. A zero vector is never divided by its
// length, because 0 does not exceed the squared limit.
Vec3 ClampLength(Vec3 v, float max_length);
// Lands exactly on `to` once it is within reach, so repeated calls arrive instead of swinging
// around it. From 0 to 10 along x, a step of 3 uses the factor 0.3 and gives 3.
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);
/// Some unit vector at a right angle to `v`.
Vec3 AnyPerpendicular(Vec3 v);

// Unlike the shorter vectors, this one compares exactly, component by component.
struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vec3 XYZ() const { return {x, y, z}; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr bool operator==(const Vec4&) const = default;
};

// XYZ() is the way back and drops `w`.
constexpr Vec4 Extend(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }
constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace kestro
