#pragma once

#include <array>
#include <span>

#include "engine/math/Geometry.h"

/// The corners of a box. Their order is not that of `AABB::CornerEnum`.
namespace kestro::hBounds {

/// Throws for an index outside 0..7.
Vec3 GetCornerPoint(const Bounds& b, int index);
std::array<Vec3, 8> GetCorners(const Bounds& b);
void GetCorners(const Bounds& b, std::span<Vec3> arr);

}  // namespace kestro::hBounds
