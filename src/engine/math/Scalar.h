#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kestro {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kFloatMax = std::numeric_limits<float>::max();
/// The smallest positive float, a denormal: "above epsilon" means "above zero".
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
/// Defined for reversed bounds too, where the lower one is tested first.
constexpr float Clamp(float v, float low, float high) { return v < low ? low : v > high ? high : v; }
constexpr int ClampInt(int v, int low, int high) { return v < low ? low : v > high ? high : v; }
constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
/// -1 for a negative value, else 1 (also for 0).
constexpr float Sign(float v) { return v < 0 ? -1.f : 1.f; }
constexpr float Square(float v) { return v * v; }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `v` lies between `a` and `b`, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
/// Eases 0..1 in and out.
constexpr float SmoothStep(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }
constexpr float MoveTowards(float from, float to, float max_step) {
  return from + Clamp(to - from, -max_step, max_step);
}

/// Wraps `v` into 0..length.
inline float Wrap(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0, length); }
/// The shortest turn from one angle to another, in -180..180 degrees.
inline float AngleDifference(float from, float to) {
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

/// Truncates towards zero. NaN gives 0 and an overflow the nearest limit.
constexpr int ToInt(double v) {
  using Limits = std::numeric_limits<int>;
  if (v != v) return 0;
  if (v >= Limits::max()) return Limits::max();
  return v <= Limits::min() ? Limits::min() : static_cast<int>(v);
}
inline int FloorToInt(float v) { return ToInt(std::floor(v)); }
inline int CeilToInt(float v) { return ToInt(std::ceil(v)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float v) { return ToInt(std::nearbyint(v)); }

}  // namespace kestro
