#pragma once

#include "engine/math/Vector.h"

namespace kestro {

/// A convex quad on the ground plan.
struct Quad {
  Vec2 p0, p1, p2, p3;

  /// Whether the point lies inside.
  bool Intersection(Vec2 p) const {
    const float sides[] = {Cross(p1 - p0, p - p0), Cross(p2 - p1, p - p1), Cross(p3 - p2, p - p2),
                           Cross(p0 - p3, p - p3)};
    return (sides[0] > 0 && sides[1] > 0 && sides[2] > 0 && sides[3] > 0) ||
           (sides[0] < 0 && sides[1] < 0 && sides[2] < 0 && sides[3] < 0);
  }
};

}  // namespace kestro
