#pragma once

#include "engine/math/Geometry.h"
#include "game/core/math/nMat3.h"

namespace kestro {

/// An axis-aligned box that knows whether it has been given extents. Write its fields through `SetMinMax`.
struct AABB {
  /// Far is the lowest z.
  enum class CornerEnum {
    FAR_LEFT_BOTTOM,
    FAR_LEFT_TOP,
    FAR_RIGHT_TOP,
    FAR_RIGHT_BOTTOM,
    NEAR_RIGHT_TOP,
    NEAR_LEFT_TOP,
    NEAR_LEFT_BOTTOM,
    NEAR_RIGHT_BOTTOM,
  };

  Vec3 mMinimum, mMaximum;
  Vec3 center, halfsize;
  bool is_init = false;

  AABB() = default;
  AABB(Vec3 min, Vec3 max) { SetMinMax(min, max); }
  explicit AABB(const Bounds& box) : AABB(box.min, box.max) {}

  void SetMinMax(Vec3 min, Vec3 max);
  Bounds bounds() const { return {mMinimum, mMaximum}; }
  Vec3 GetMin() const { return mMinimum; }
  Vec3 GetMax() const { return mMaximum; }
  Vec3 GetCenter() const { return center; }
  Vec3 GetHalfSize() const { return halfsize; }
  Vec3 GetSize() const { return mMaximum - mMinimum; }
  float GetRadius() const { return halfsize.Length(); }
  float volume() const { return 8 * halfsize.x * halfsize.y * halfsize.z; }
  Vec3 getCorner(CornerEnum cornerToGet) const;

  void Merge(const AABB& rhs);
  /// Not provided: it throws.
  [[noreturn]] void MergeVector3(Vec3 point);
  /// Becomes the box around this one, rotated and then moved by `p`.
  void transformAffine(Vec3 p, Quat r);
  void transformAffine(Vec3 p, const nMat3& m);
  void scale(Vec3 s);

  /// Touching counts. A box without extents meets no box and no sphere.
  bool intersects(const AABB& b2) const { return is_init && bounds().Overlaps(b2.bounds()); }
  bool intersectSphere(Vec3 sphere_center, float radius) const;
  bool intersects(Vec3 v) const { return contains(v); }
  bool contains(Vec3 v) const { return bounds().Contains(v); }
  bool contains(const AABB& other) const { return contains(other.mMinimum) && contains(other.mMaximum); }
};

}  // namespace kestro
