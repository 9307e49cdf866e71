#include "game/core/math/AABB.h"

#include <stdexcept>

#include "game/core/math/hBounds.h"

namespace kestro {

void AABB::SetMinMax(Vec3 min, Vec3 max) {
  mMinimum = min;
  mMaximum = max;
  center = (min + max) / 2;
  halfsize = (max - min) / 2;
  is_init = true;
}

Vec3 AABB::getCorner(CornerEnum cornerToGet) const {
  constexpr int kBoundsCorner[] = {0, 5, 6, 2, 4, 7, 1, 3};
  const auto corner = static_cast<size_t>(cornerToGet);
  return corner < std::size(kBoundsCorner) ? hBounds::GetCornerPoint(bounds(), kBoundsCorner[corner]) : Vec3::kZero;
}

void AABB::Merge(const AABB& rhs) {
  if (!rhs.is_init) return;
  *this = is_init ? AABB(Min(mMinimum, rhs.mMinimum), Max(mMaximum, rhs.mMaximum)) : rhs;
}

void AABB::MergeVector3(Vec3) { throw std::logic_error("Not implemented, we can't jsut modifi min and maxx"); }

void AABB::transformAffine(Vec3 p, Quat r) {
  nMat3 rotation;
  rotation.FromQuat(r);
  transformAffine(p, rotation);
}

void AABB::transformAffine(Vec3 p, const nMat3& m) {
  if (!is_init) return;
  const Vec3 new_center = p + m.transform(center);
  const Vec3 new_half = m.transformAffine(halfsize);
  SetMinMax(new_center - new_half, new_center + new_half);
}

void AABB::scale(Vec3 s) {
  if (is_init) SetMinMax(Scale(mMinimum, s), Scale(mMaximum, s));
}

bool AABB::intersectSphere(Vec3 sphere_center, float radius) const {
  return is_init && (bounds().ClosestPoint(sphere_center) - sphere_center).LengthSquared() <= Square(radius);
}

}  // namespace kestro
