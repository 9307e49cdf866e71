/*
 * Remembers the collider, triangle and surface data under a contact, so that the data is looked up
 * only when the material changes.
 */
#include "game/vehicles/surfaces/ContactInfo.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/vehicles/surfaces/PhMatByTriangleIndex.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {

void ContactInfo::SetHit(const RayHit& hit) {
  if (hit.collider && hit.collider == curCollider && hit.triangle == cur_triangle_index) return;
  isInContact = hit.collider != nullptr;
  if (!isInContact) return;
  curCollider = hit.collider;
  cur_triangle_index = hit.triangle;

  SurfaceMaterialPtr material = curCollider->Surface();
  // The collider's own material wins over the one listed for the triangle.
  if (!material) material = PhMatByTriangleIndex::Get(curCollider, hit.triangle);
  if (material == _curPhMat) return;
  _phMatData = PhysicMaterialData::Get(material);
  _curPhMat = std::move(material);
}

PhysicMaterialData* ContactInfo::GroundData() const { return _phMatData.Get(); }

// The material and its data stay, so landing on the same material again needs no new search.
void ContactInfo::Reset() {
  isInContact = false;
  curCollider = nullptr;
  cur_triangle_index = 0;
}

}  // namespace kestro
