#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace kestro {

/// A convex quad on the ground plan, whose corners run clockwise as seen from above.
class Quad {
 public:
  std::array<Vec2, 4> points;
  std::array<Vec2, 4> dirs;  ///< To each corner from the next.

  Quad() = default;
  Quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) { Set(p0, p1, p2, p3); }

  void Set(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    points = {p0, p1, p2, p3};
    dirs = {p0 - p1, p1 - p2, p2 - p3, p3 - p0};
  }

  /// Whether the point lies inside or on an edge.
  bool Intersection(Vec2 point) const {
    const auto within = [&](int edge) { return Cross(dirs[edge], points[edge] - point) <= 0; };
    return within(0) && within(1) && within(2) && within(3);
  }
};

}  // namespace kestro
