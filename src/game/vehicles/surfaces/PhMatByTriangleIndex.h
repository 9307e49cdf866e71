#pragma once

#include <vector>

#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Component.h"

namespace kestro {

/// The surfaces of the mesh collider beside it, whose sub-meshes are different kinds of ground.
class PhMatByTriangleIndex : public Component {
 public:
  struct MatToPhMat {
    int offset = 0;  ///< The last triangle that has this surface.
    SurfaceMaterialPtr phMat;
  };

  std::vector<MatToPhMat> matToPhMat;  ///< By rising `offset`.
  Ref<Collider> mCollider;

  /// Null when the collider has no table.
  static SurfaceMaterialPtr Get(const Collider* collider, int triangleIndex);
  /// Null beyond the last range.
  SurfaceMaterialPtr GetMatData(int triangleIndex) const;

  void WhenCreated() override;
};

}  // namespace kestro
