#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"

// Geometry on the ground plan: a `Vec2` holds x (east) and z (north).
namespace kestro::bake {

constexpr Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
/// Degrees clockwise from north.
inline float YawOf(Vec2 direction) { return std::atan2(direction.x, direction.y) * kRadToDeg; }
inline Vec2 Heading(float yaw) { return {std::sin(yaw * kDegToRad), std::cos(yaw * kDegToRad)}; }

/// A point of a line, and the way the line runs there.
struct Station {
  Vec2 point;
  Vec2 direction;

  Vec2 Beside(float to_the_right) const { return point + RightOf(direction) * to_the_right; }
};

/// A chain of at least two points, addressed by the distance along it.
class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::vector<Vec2> points);

  /// A smooth curve that cuts the corners of `controls`. A closed one ends on its first point.
  static Polyline Smoothed(std::span<const Vec2> controls, bool closed);
  /// A curve that leaves `from` and reaches `to` in their directions: close to an arc where they form a corner.
  static Polyline Joining(Station from, Station to, int segments);

  const std::vector<Vec2>& Points() const { return points_; }
  float Length() const { return distances_.back(); }
  float DistanceOf(size_t index) const { return distances_[index]; }
  /// Clamped to the ends.
  Station At(float distance) const;
  Station Start() const { return At(0); }
  Station End() const { return At(Length()); }
  /// Keeps the directions of the ends, so that parallels of neighbouring slices meet.
  Polyline Slice(float from, float to) const;
  Polyline Reversed() const;
  /// The parallel line, point for point.
  Polyline Offset(float to_the_right) const;
  /// Evenly spaced stations, at most `spacing` apart, both ends among them.
  std::vector<Station> Stations(float spacing) const;
  float DistanceTo(Vec2 point) const;

 private:
  std::vector<Vec2> points_;
  std::vector<Vec2> directions_;
  std::vector<float> distances_;
};

/// How far along each station's direction their lines meet; nothing for parallels.
std::optional<Vec2> Intersect(Station a, Station b);

/// Corners in clockwise order, seen from above.
using Polygon = std::vector<Vec2>;
using Triangle2 = std::array<Vec2, 3>;

/// Negative for an anticlockwise outline.
float Area(std::span<const Vec2> polygon);
Vec2 Centroid(std::span<const Vec2> polygon);
Rect BoundsOf(const Polygon& polygon);
bool Contains(std::span<const Vec2> polygon, Vec2 point);
std::vector<Triangle2> Tessellate(Polygon polygon);
/// The part of a convex polygon where Dot(normal, p) <= limit.
Polygon Clip(std::span<const Vec2> convex, Vec2 normal, float limit);
Polygon Circle(Vec2 centre, float radius, int corners);

/// A turned rectangle.
struct Footprint {
  Vec2 centre;
  Vec2 size;  ///< Across and along the heading.
  float yaw = 0;

  /// `local.x` to the right of the centre and `local.y` ahead of it.
  Vec2 At(Vec2 local) const { return centre + RightOf(Heading(yaw)) * local.x + Heading(yaw) * local.y; }
  Footprint Grown(float margin) const { return {centre, size + Vec2::kOne * (2 * margin), yaw}; }
  Polygon Corners() const;
  bool Overlaps(const Footprint& other) const;
};

}  // namespace kestro::bake
