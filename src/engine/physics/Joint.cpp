/*
 * Records where a joint sits and how its limits' axes point in the parent body's frame, and holds
 * the simulation's state for it from `WhenEnabled` until `WhenDisabled`; a copy takes the recorded
 * pose but not that state.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/JointState.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

Joint::Joint() = default;
Joint::~Joint() = default;

Joint::Joint(const Joint& original)
    : Component(original),
      parent_(original.parent_),
      limits_(original.limits_),
      anchor_in_parent_(original.anchor_in_parent_),
      axes_in_parent_(original.axes_in_parent_) {}

void Joint::Connect(RigidBody& parent, const Limits& limits) {
  parent_ = parent;
  limits_ = limits;
  anchor_in_parent_ = parent.Object().PointToLocal(Object().Position());
  // Read from the right: limit axes to the object's, to the world's, to the parent's.
  axes_in_parent_ = parent.Rotation().Inverse() * Object().Rotation() * limits.axes;
  if (state_) state_ = std::make_unique<physics::JointState>(*this);
}

void Joint::WhenEnabled() { state_ = std::make_unique<physics::JointState>(*this); }
void Joint::WhenDisabled() { state_.reset(); }

}  // namespace kestro
