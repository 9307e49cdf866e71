#pragma once

#include <array>
#include <optional>

#include "engine/math/Mat4.h"

namespace kestro {

struct Ray {
  Vec3 origin;
  Vec3 direction = Vec3::kForward;  ///< Of unit length, or zero.

  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(towards.Normalized()) {}
  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromCorners(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
  constexpr Vec2 Low() const { return {x, y}; }
  constexpr Vec2 High() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }
  /// Holds nothing until something is included.
  static constexpr Bounds Empty() { return {Vec3::kOne * kFloatMax, Vec3::kOne * -kFloatMax}; }

  constexpr bool IsEmpty() const { return min.x > max.x; }
  constexpr Vec3 Center() const { return (min + max) / 2; }
  constexpr Vec3 Size() const { return max - min; }
  constexpr Vec3 HalfSize() const { return Size() / 2; }
  constexpr void Include(Vec3 p) { *this = {Min(min, p), Max(max, p)}; }
  constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }
  constexpr Bounds Grown(float margin) const { return {min - Vec3::kOne * margin, max + Vec3::kOne * margin}; }
  constexpr Vec3 ClosestPoint(Vec3 p) const { return Max(min, Min(max, p)); }
  constexpr bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  constexpr bool Contains(Vec3 p) const { return Overlaps({p, p}); }
  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
  /// How far along the ray the box begins; 0 from inside.
  std::optional<float> Hit(const Ray& ray) const;
};

/// The points p with Dot(normal, p) + offset = 0.
struct Plane {
  Vec3 normal = Vec3::kUp;
  float offset = 0;

  static Plane Through(Vec3 point, Vec3 normal);
  /// Faces the side from which the points wind clockwise.
  static Plane Through(Vec3 a, Vec3 b, Vec3 c);
  constexpr float SignedDistance(Vec3 p) const { return Dot(normal, p) + offset; }
  /// How far ahead the ray meets the plane.
  std::optional<float> Hit(const Ray& ray) const;
};

/// What a camera sees.
struct Frustum {
  std::array<Plane, 6> planes;  ///< Facing inwards: left, right, bottom, top, near, far.

  static Frustum FromMatrix(const Mat4& view_projection);
  /// False only when the box lies wholly outside one of the planes.
  bool Touches(const Bounds& box) const;
  bool Touches(Vec3 center, float radius) const;
};

/// How far along the ray it meets the triangle, from either side.
std::optional<float> HitTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c);

}  // namespace kestro
