#pragma once

#include "game/core/math/nVec2.h"

namespace kestro {

/// A segment in the plane.
struct LineVector2 {
  Vec2 a, b;

  void Set(Vec2 _a, Vec2 _b) { *this = {_a, _b}; }
  Vec2 ClosesPoint(Vec2 p) const { return nVec2::ClosestPointOnSegment(p, a, b); }
  /// Only a proper crossing counts, not a touch or an overlap; only then is `ret` written.
  bool intersection(const LineVector2& ray, Vec2& ret) const {
    const float side_a = ray.SideOf(a), side_b = ray.SideOf(b);
    if (side_a * side_b >= 0 || SideOf(ray.a) * SideOf(ray.b) >= 0) return false;
    ret = a + (b - a) * (side_a / (side_a - side_b));
    return true;
  }
  bool intersection(const LineVector2& ray) const {
    Vec2 unused;
    return intersection(ray, unused);
  }

 private:
  float SideOf(Vec2 p) const { return Cross(b - a, p - a); }
};

}  // namespace kestro
