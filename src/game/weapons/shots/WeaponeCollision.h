#pragma once

#include "engine/scene/Component.h"
#include "game/core/physics/hPhysics.h"

namespace kestro {

/// The base of hit shapes on an actor that are neither meshes nor bones. By itself it stops no shot.
class WeaponeCollision : public Component {
 public:
  Ref<Control> control;  ///< The actor above, when unset.

  virtual bool ProcessShot(const Ray&, float& /*curDist*/, hPhysics::RayShotResult&) { return false; }

  void WhenEnabled() override;
};

/// Describes a round part of an actor. Shots pass through it.
class WeaponeCollisionSphere : public WeaponeCollision {
 public:
  SurfaceMaterialPtr phMat;
  float radius = 1;  ///< (m)
  Vec3 offset;       ///< The centre, in the object's frame.
  Ref<Control> hitControl;
};

}  // namespace kestro
