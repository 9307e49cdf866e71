#pragma once

#include "engine/math/Vector.h"

/// Distances and limits of vectors.
namespace kestro::hVec3 {

inline constexpr Vec3 down = Vec3::kDown, up = Vec3::kUp, zero = Vec3::kZero;

using kestro::Dot;

inline float FastLen(Vec3 vec) { return vec.Length(); }
inline float FastLen(Vec3 vec, Vec3 b) { return DistanceBetween(vec, b); }
/// `of` is the upper bound of each component.
constexpr Vec3 GetMax(Vec3 t, Vec3 of) { return Min(t, of); }
/// `of` is the lower bound of each component.
constexpr Vec3 GetMin(Vec3 t, Vec3 of) { return Max(t, of); }
constexpr void makeFloor(Vec3& this_vec, Vec3 cmp) { this_vec = Min(cmp, this_vec); }
constexpr void makeCeil(Vec3& this_vec, Vec3 cmp) { this_vec = Max(cmp, this_vec); }

}  // namespace kestro::hVec3
