/*
 * Lists the eight corners of a box in one fixed order, which the lookup by index and the span
 * version share.
 */
#include "game/core/math/hBounds.h"

#include <stdexcept>

#include "engine/platform/Format.h"

namespace kestro::hBounds {

std::array<Vec3, 8> GetCorners(const Bounds& b) {
  const auto& [low, high] = b;
  return {{low,
           {low.x, low.y, high.z},
           {high.x, low.y, low.z},
           {high.x, low.y, high.z},
           high,
           {low.x, high.y, low.z},
           {high.x, high.y, low.z},
           {low.x, high.y, high.z}}};
}

Vec3 GetCornerPoint(const Bounds& b, int index) {
  if (index < 0 || index > 7) throw std::out_of_range(Format("Over index(max 7), cur {}", index));
  return GetCorners(b)[index];
}

void GetCorners(const Bounds& b, std::span<Vec3> arr) {
  // A shorter span gets the first corners; a longer one is filled up to the eighth and then
  // throws.
  for (int i = 0; i < std::ssize(arr); ++i) arr[i] = GetCornerPoint(b, i);
}

}  // namespace kestro::hBounds
