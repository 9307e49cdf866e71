/*
 * Tests rays against boxes, planes and triangles, and boxes and spheres against a frustum. The ray
 * tests give a distance along the ray, or nothing for a miss or a hit behind the origin.
 */
#include "engine/math/Geometry.h"

#include <algorithm>

namespace kestro {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The size of an empty box overflows to infinity, which the products below could turn into NaN.
  if (IsEmpty()) return *this;
  const Vec3 center = matrix.TransformPoint(Center()), half = HalfSize();
  // Absolute columns weighted by the half size give the furthest any corner gets on each axis. A
  // quarter turn about y swaps the x and z extents.
  const Vec3 reach = Abs(matrix.columns[0].XYZ()) * half.x + Abs(matrix.columns[1].XYZ()) * half.y +
                     Abs(matrix.columns[2].XYZ()) * half.z;
  return {center - reach, center + reach};
}

std::optional<float> Bounds::Hit(const Ray& ray) const {
  // The ray is inside between the last slab it enters and the first it leaves. Starting from 0
  // rules out boxes behind the origin.
  float enter = 0, leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], direction = ray.direction[axis];
    // A ray parallel to the slab is either between its faces all along or never; dividing could
    // give 0 / 0.
    if (direction == 0) {
      if (origin < min[axis] || origin > max[axis]) return std::nullopt;
      continue;
    }
    const float low = (min[axis] - origin) / direction, high = (max[axis] - origin) / direction;
    enter = Max(enter, Min(low, high));
    leave = Min(leave, Max(low, high));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::Through(Vec3 point, Vec3 normal) { return {normal.Normalized(), -Dot(normal.Normalized(), point)}; }

Plane Plane::Through(Vec3 a, Vec3 b, Vec3 c) { return Through(a, Cross(b - a, c - a)); }

std::optional<float> Plane::Hit(const Ray& ray) const {
  // A parallel ray divides by zero, and the infinity or NaN fails the finite test.
  const float distance = -SignedDistance(ray.origin) / Dot(normal, ray.direction);
  return distance >= 0 && std::isfinite(distance) ? std::optional(distance) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& view_projection) {
  Frustum frustum;
  for (int i = 0; i < 6; ++i) {
    // A visible point has -w <= x <= w in clip space, so row 3 plus row 0 is the left plane and
    // row 3 minus row 0 the right; y and z follow alike.
    const Vec4 plane = view_projection.Row(3) + view_projection.Row(i / 2) * (i % 2 ? -1.f : 1.f);
    const float length = Max(plane.XYZ().Length(), 1e-20f);
    frustum.planes[i] = {plane.XYZ() / length, plane.w / length};
  }
  return frustum;
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center(), half = box.HalfSize();
  // The dot product is how far the box reaches along the normal from its center.
  return std::ranges::none_of(planes,
                              [&](const Plane& p) { return p.SignedDistance(center) < -Dot(Abs(p.normal), half); });
}

bool Frustum::Touches(Vec3 center, float radius) const {
  return std::ranges::none_of(planes, [&](const Plane& p) { return p.SignedDistance(center) < -radius; });
}

std::optional<float> HitTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, across = Cross(ray.direction, ac);
  const float determinant = Dot(ab, across);
  // Near 0 the ray runs along the triangle's plane or the triangle has no area. The sign tells the
  // side, so ignoring it accepts both.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vec3 offset = ray.origin - a, along = Cross(offset, ab);
  const float u = Dot(offset, across) / determinant, v = Dot(ray.direction, along) / determinant;
  const float distance = Dot(ac, along) / determinant;
  return u >= 0 && v >= 0 && u + v <= 1 && distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace kestro
