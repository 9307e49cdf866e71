#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Convert.h"

namespace kestro::physics {

class ColliderState;

/// A `RigidBody` as the simulation has it. Bullet's body sits at the centre of mass and has no shape: each collider is
/// in the broad phase by itself, so that it keeps its own layer and surface and can change without touching the rest.
class BodyState {
 public:
  explicit BodyState(RigidBody& owner);
  ~BodyState();

  /// In the scene, and enabled.
  bool IsPresent() const { return present_; }
  bool IsDynamic() const { return !native.isKinematicObject(); }
  bool IsAwake() const { return IsDynamic() && native.isActive(); }
  void Enter();
  void Leave();
  void ApplyProperties(const RigidBody::Properties& before);
  void Wake();
  void Stop();

  void Attach(ColliderState& collider);
  void Detach(ColliderState& collider);
  const std::vector<ColliderState*>& Colliders() const { return colliders_; }

  void ObjectMoved();
  void HierarchyChanged();
  void MassChanged();
  /// Takes over what has changed since the last call: teleports the body, and works out its mass properties.
  void Refresh();

  /// The pose of the body's origin, which is its object's.
  btTransform Origin() const;
  Vec3 CenterOfMass() const { return center_of_mass_; }
  /// Half the least extent of the solid colliders (m).
  float Thickness() const { return thickness_; }
  int Depth() const { return depth_; }
  void WritePoseToObject();
  /// Notes the object's pose as the body's own, so that it is not taken for a teleport.
  void RememberObjectPose();

  // What writing the step's pose reads comes first, beside the owner.
  RigidBody& owner;
  btVector3 step_start{0, 0, 0};  ///< Where the centre of mass was before the step.
  int pending_index = -1;

 private:
  Vec3 object_position_;
  Quat object_rotation_;
  Vec3 center_of_mass_;
  float thickness_ = kInfinity;
  int depth_ = 0;  ///< How many ancestors the object has.
  bool present_ = false;
  bool mass_stale_ = true;

 public:
  btRigidBody native;
  Handle pinned_to;  ///< The body that a joint holds this one to.

 private:
  void ReattachCollidersBelow();
  void Teleport();
  void ComputeMass();
  void ApplyKinematic();

  std::vector<ColliderState*> colliders_;
};

}  // namespace kestro::physics
