/*
 * Tests a ray against spheres that move with the object, and passes impacts on to `control`.
 */
#include "game/weapons/shots/IntersectionSphere.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/actors/Control.h"

namespace kestro {

bool IntersectionSphere::isIntersect(const Ray& ray) const {
  return std::ranges::any_of(offsets, [&](Vec3 offset) {
    float distance = 0;
    // The helper's distance is dropped, since one sphere met anywhere settles the answer.
    return hPhysics::isIntersectSphere(ray, Object().PointToWorld(offset), radius, distance);
  });
}

void IntersectionSphere::Impact(Data& data) { control->ImpactCallBack(data); }

}  // namespace kestro
