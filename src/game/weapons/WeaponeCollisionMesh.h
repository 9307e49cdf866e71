#pragma once

#include <memory>

#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Component.h"
#include "game/core/hPhysics.h"

namespace kestro {

class Mesh;

/// The few triangles of a car's part that bullets are tested against.
// TODO(weapons): registering with the actor, and the shot test.
class WeaponeCollisionMesh : public Component {
 public:
  std::shared_ptr<Mesh> mesh;  ///< In its object's space.
  SurfaceMaterialPtr phMat;    ///< What a hit reports as the surface.

  bool ProcessShot(const Ray&, float& /*curDist*/, hPhysics::RayShotResult&) { return false; }
};

}  // namespace kestro
