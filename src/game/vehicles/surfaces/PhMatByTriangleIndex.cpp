/*
 * Finds the surface of a triangle by walking ranges in order of their last triangle.
 */
#include "game/vehicles/surfaces/PhMatByTriangleIndex.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

void PhMatByTriangleIndex::WhenCreated() { mCollider = Object().Get<Collider>(); }

SurfaceMaterialPtr PhMatByTriangleIndex::Get(const Collider* collider, int triangleIndex) {
  const Ref<PhMatByTriangleIndex> table = collider ? collider->Object().Get<PhMatByTriangleIndex>() : nullptr;
  // A table answers only for the collider it found at creation, not for another on the same
  // object.
  return table && table->mCollider == collider ? table->GetMatData(triangleIndex) : nullptr;
}

SurfaceMaterialPtr PhMatByTriangleIndex::GetMatData(int triangleIndex) const {
  for (const MatToPhMat& range : matToPhMat) {
    // With offsets 99 and 249, triangle 100 falls to the second range and 250 to none.
    if (triangleIndex <= range.offset) return range.phMat;
  }
  return nullptr;
}

}  // namespace kestro
