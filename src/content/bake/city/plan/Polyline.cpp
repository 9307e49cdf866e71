/*
 * Builds and measures the lines and polygons that the street plan is made of. A `Polyline` keeps
 * points, directions and running distances in three lists of equal length; the constructor derives
 * the last two, and `Joining`, `Slice`, `Reversed` and `Offset` then overwrite directions that
 * must match the line they came from. `At` turns a distance into a station, and `Slice` and
 * `Stations` build on it. The free functions treat polygons as clockwise, which is what gives a
 * positive `Area`.
 */
#include "content/bake/city/plan/Polyline.h"

#include <algorithm>

namespace kestro::bake {
namespace {

constexpr float kDegreesPerSegment = 3.5f;
constexpr float kShortestSegment = 0.5f;

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }

// Expects a clockwise triangle, whose inside lies to the right of each edge. A point exactly on an
// edge counts as inside.
bool IsInside(const Triangle2& triangle, Vec2 point) {
  for (int i = 0; i < 3; ++i) {
    if (Cross(triangle[(i + 1) % 3] - triangle[i], point - triangle[i]) > 0) return false;
  }
  return true;
}

/// Of the corners that can be cut off, the one with the shortest cut: that avoids long slivers.
std::optional<size_t> BestEar(const Polygon& polygon) {
  const size_t count = polygon.size();
  std::optional<size_t> best;
  float shortest = kInfinity;
  for (size_t i = 0; i < count; ++i) {
    const Triangle2 ear{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
    const float cut = DistanceBetween(ear[0], ear[2]);
    // The area test drops hollow corners, whose area is negative, as well as flat ones.
    if (cut >= shortest || Area(ear) < 1e-3f) continue;
    // Corners are compared by position, so a point that the outline visits twice doesn't block an
    // ear that it belongs to.
    const auto blocks = [&](Vec2 p) { return std::ranges::find(ear, p) == ear.end() && IsInside(ear, p); };
    if (std::ranges::any_of(polygon, blocks)) continue;
    best = i;
    shortest = cut;
  }
  return best;
}

/// A corner that lies on the line through its neighbours, to within a millimetre in ten metres, or repeats one of them.
std::optional<size_t> StraightCorner(const Polygon& polygon) {
  constexpr float kStraightness = 1e-4f;
  const size_t count = polygon.size();
  for (size_t i = 0; i < count; ++i) {
    const Triangle2 corner{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
    const Vec2 span = corner[2] - corner[0];
    if (std::abs(Area(corner)) <= kStraightness * span.LengthSquared()) return i;
  }
  return {};
}

}  // namespace

// Needs a non-empty list, since `size() - 1` would wrap. At either end one of the two neighbours
// is zero, which leaves the direction of the only segment there.
Polyline::Polyline(std::vector<Vec2> points) : points_(std::move(points)) {
  const size_t last = points_.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vec2 before = points_[i] - points_[i > 0 ? i - 1 : i];
    const Vec2 after = points_[std::min(i + 1, last)] - points_[i];
    // The longer neighbour weighs more, so that a straight stays straight up to the bend that follows it.
    directions_.push_back((before + after).Normalized());
    distances_.push_back(i > 0 ? distances_.back() + before.Length() : 0);
  }
}

Polyline Polyline::Smoothed(std::span<const Vec2> controls, bool closed) {
  const size_t count = controls.size();
  std::vector<Vec2> points;
  const auto append = [&](Vec2 point) {
    if (points.empty() || DistanceBetween(points.back(), point) > kShortestSegment) points.push_back(point);
  };
  if (!closed) append(controls.front());
  // Each curve runs from the middle of one side to the middle of the next, with the control as its
  // handle, so neighbouring curves meet without a kink. A right angle takes ceil(90 / 3.5) = 26
  // segments; a control on a straight takes one.
  for (size_t i = closed ? 0 : 1; i < (closed ? count : count - 1); ++i) {
    const Vec2 corner = controls[i];
    const Vec2 from = (controls[(i + count - 1) % count] + corner) / 2;
    const Vec2 to = (controls[(i + 1) % count] + corner) / 2;
    const int segments = std::max(1, CeilToInt(AngleBetween(corner - from, to - corner) / kDegreesPerSegment));
    for (int step = 0; step <= segments; ++step) append(Bezier(from, corner, to, static_cast<float>(step) / segments));
  }
  if (!closed) append(controls.back());
  return Polyline(std::move(points));
}

Polyline Polyline::Joining(Station from, Station to, int segments) {
  constexpr float kArcHandle = 0.58f;
  Vec2 handles = Vec2::kOne * (DistanceBetween(from.point, to.point) / 3);
  if (AngleBetween(from.direction, to.direction) > 30) {
    const auto legs = Intersect(from, {to.point, -to.direction});
    // Both legs must be positive, or the corner lies behind one of the ends and a third of the gap
    // serves instead. From (0, 0) northwards to (10, 10) eastwards, the lines meet at (0, 10):
    // legs of 10 m, handles of 5.8 m.
    if (legs && legs->x > 0 && legs->y > 0) handles = *legs * kArcHandle;
  }
  const Vec2 b = from.point + from.direction * handles.x, c = to.point - to.direction * handles.y;
  std::vector<Vec2> points{from.point};
  for (int step = 1; step < segments; ++step) {
    const float t = static_cast<float>(step) / segments;
    points.push_back(Lerp(Bezier(from.point, b, c, t), Bezier(b, c, to.point, t), t));
  }
  points.push_back(to.point);
  Polyline curve(std::move(points));
  // The constructor only knows the first and last chord, which deviate from the true end
  // directions on a bend.
  curve.directions_.front() = from.direction;
  curve.directions_.back() = to.direction;
  return curve;
}

Station Polyline::At(float distance) const {
  if (distance >= Length()) return {points_.back(), directions_.back()};
  // Finds the first point strictly beyond the distance, so the segment has a length to divide by.
  // With points at 0, 10 and 30, a distance of 15 gives `next` = 2 and t = 0.25.
  const size_t next = std::ranges::upper_bound(distances_, Max(distance, 0)) - distances_.begin();
  const float t = InverseLerp(distances_[next - 1], distances_[next], distance);
  return {Lerp(points_[next - 1], points_[next], t), Lerp(directions_[next - 1], directions_[next], t).Normalized()};
}

Polyline Polyline::Slice(float from, float to) const {
  std::vector<Vec2> points{At(from).point};
  for (size_t i = 0; i < points_.size(); ++i) {
    // Points close to a cut are left out, as they would form tiny segments beside the new ends.
    if (distances_[i] > from + kShortestSegment && distances_[i] < to - kShortestSegment) points.push_back(points_[i]);
  }
  points.push_back(At(to).point);
  Polyline slice(std::move(points));
  slice.directions_.front() = At(from).direction;
  slice.directions_.back() = At(to).direction;
  return slice;
}

Polyline Polyline::Reversed() const {
  Polyline reversed({points_.rbegin(), points_.rend()});
  // Copied rather than derived again, so that end directions set by `Slice` or `Joining` survive.
  std::transform(directions_.rbegin(), directions_.rend(), reversed.directions_.begin(), std::negate{});
  return reversed;
}

Polyline Polyline::Offset(float to_the_right) const {
  std::vector<Vec2> points;
  for (size_t i = 0; i < points_.size(); ++i) points.push_back(points_[i] + RightOf(directions_[i]) * to_the_right);
  Polyline parallel(std::move(points));
  parallel.directions_ = directions_;
  return parallel;
}

std::vector<Station> Polyline::Stations(float spacing) const {
  const int segments = std::max(1, CeilToInt(Length() / spacing));
  std::vector<Station> stations;
  for (int i = 0; i <= segments; ++i) stations.push_back(At(Length() * i / segments));
  return stations;
}

float Polyline::DistanceTo(Vec2 point) const {
  float nearest = kInfinity;
  for (size_t i = 1; i < points_.size(); ++i) {
    const Vec2 segment = points_[i] - points_[i - 1];
    const float t = Dot(point - points_[i - 1], segment) / Max(segment.LengthSquared(), kVectorTolerance);
    nearest = Min(nearest, DistanceBetween(point, Lerp(points_[i - 1], points_[i], t)));
  }
  return nearest;
}

// With unit directions the results are metres: x along `a`, y along `b`, negative where the lines
// meet behind a station.
std::optional<Vec2> Intersect(Station a, Station b) {
  const float sine = Cross(a.direction, b.direction);
  if (std::abs(sine) < 1e-4f) return {};
  const Vec2 gap = b.point - a.point;
  return Vec2{Cross(gap, b.direction), Cross(gap, a.direction)} / sine;
}

float Area(std::span<const Vec2> polygon) {
  float twice = 0;
  for (size_t i = 2; i < polygon.size(); ++i) twice += Cross(polygon[i] - polygon[0], polygon[i - 1] - polygon[0]);
  return twice / 2;
}

// Weighs the triangles of a fan by signed area, so the parts outside a hollow outline cancel out.
// The area must not be zero.
Vec2 Centroid(std::span<const Vec2> polygon) {
  Vec2 sum;
  for (size_t i = 2; i < polygon.size(); ++i) {
    const Triangle2 fan{polygon[0], polygon[i - 1], polygon[i]};
    sum += (fan[0] + fan[1] + fan[2]) * (Area(fan) / 3);
  }
  return sum / Area(polygon);
}

Rect BoundsOf(const Polygon& polygon) {
  Vec2 low = polygon[0], high = low;
  for (const Vec2 corner : polygon) {
    low = Min(low, corner);
    high = Max(high, corner);
  }
  return Rect::FromCorners(low, high);
}

bool Contains(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  Vec2 a = polygon.back();
  for (const Vec2 b : polygon) {
    // Counts the edges to the right of the point. Treating one end of an edge as open counts a
    // shared corner once and skips level edges, which would divide by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
    a = b;
  }
  return inside;
}

// Works on its own copy. Each pass removes one corner or stops, so the loop ends; if neither kind
// of corner is left, the triangles found so far are returned.
std::vector<Triangle2> Tessellate(Polygon polygon) {
  std::vector<Triangle2> triangles;
  while (polygon.size() >= 3) {
    if (const auto ear = BestEar(polygon)) {
      const size_t count = polygon.size();
      triangles.push_back({polygon[(*ear + count - 1) % count], polygon[*ear], polygon[(*ear + 1) % count]});
      polygon.erase(polygon.begin() + *ear);
    } else if (const auto straight = StraightCorner(polygon)) {
      // A corner on a straight run blocks every ear that would take it along a side; it adds nothing to the area.
      polygon.erase(polygon.begin() + *straight);
    } else {
      break;
    }
  }
  return triangles;
}

Polygon Clip(std::span<const Vec2> convex, Vec2 normal, float limit) {
  Polygon kept;
  for (size_t i = 0; i < convex.size(); ++i) {
    const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    const float beyond_a = Dot(normal, a) - limit, beyond_b = Dot(normal, b) - limit;
    if (beyond_a <= 0) kept.push_back(a);
    // The form is symmetric in a and b, so that neighbouring polygons are cut at the very same point.
    if (beyond_a * beyond_b < 0) {
      const double weight_a = std::abs(beyond_b), weight_b = std::abs(beyond_a);
      const auto mix = [&](float p, float q) {
        return static_cast<float>((p * weight_a + q * weight_b) / (weight_a + weight_b));
      };
      kept.push_back({mix(a.x, b.x), mix(a.y, b.y)});
    }
  }
  return kept;
}

Polygon Circle(Vec2 centre, float radius, int corners) {
  Polygon circle;
  // The half step turns a flat side to the north, and rising yaw makes the outline clockwise.
  for (int i = 0; i < corners; ++i) circle.push_back(centre + Heading(360 * (i + 0.5f) / corners) * radius);
  return circle;
}

Polygon Footprint::Corners() const {
  const Vec2 half = size / 2;
  return {At(-half), At({-half.x, half.y}), At(half), At({half.x, -half.y})};
}

// Two rectangles are apart if their shadows on one of the four side directions are. Both sides of
// each comparison are doubled to save halving the sizes. Touching doesn't count: 10 m squares side
// by side, 10 m apart, compare 20 < 20.
bool Footprint::Overlaps(const Footprint& other) const {
  const Vec2 gap = other.centre - centre;
  if (gap.Length() * 2 > size.Length() + other.size.Length()) return false;
  const Vec2 ahead = Heading(yaw), other_ahead = Heading(other.yaw);
  return std::ranges::all_of(std::array{ahead, RightOf(ahead), other_ahead, RightOf(other_ahead)}, [&](Vec2 axis) {
    const auto span = [&](Vec2 extent, Vec2 heading) {
      return std::abs(Cross(heading, axis)) * extent.x + std::abs(Dot(heading, axis)) * extent.y;
    };
    return std::abs(Dot(gap, axis)) * 2 < span(size, ahead) + span(other.size, other_ahead);
  });
}

}  // namespace kestro::bake
