#pragma once

#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Ref.h"

namespace kestro {

class Collider;
class PhysicMaterialData;

struct RayHit;

/// What a wheel or a foot stands on.
class ContactInfo {
 public:
  Ref<Collider> curCollider;
  int cur_triangle_index = 0;
  bool isInContact = false;

  /// Of the latest ground, also after the contact has ended; nothing for a ground without data.
  Ref<PhysicMaterialData> phMatData() const { return _phMatData; }
  /// The same, for a look that keeps no reference.
  PhysicMaterialData* GroundData() const;

  /// Changes nothing, not even `isInContact`, for the same triangle as before.
  void SetHit(const RayHit& hit);
  void SetHit(const Collider* collider) { isInContact = collider != nullptr; }
  void Reset();

 private:
  Ref<PhysicMaterialData> _phMatData;
  SurfaceMaterialPtr _curPhMat;
};

}  // namespace kestro
