#include "engine/physics/simulation/JointState.h"

#include "engine/physics/simulation/World.h"
#include "engine/scene/SceneObject.h"

namespace kestro::physics {

JointState::JointState(Joint& owner) : owner_(owner) { World::Get().joints.push_back(this); }

JointState::~JointState() {
  std::erase(World::Get().joints, this);
  if (body_) body_->State().pinned_to = {};
}

btTypedConstraint* JointState::Prepare() {
  if (!body_) {
    constraint_.reset();
    body_ = owner_.Object().Get<RigidBody>();
  }
  if (!body_ || !owner_.parent_) return nullptr;
  BodyState& body = body_->State();
  BodyState& parent = owner_.parent_->State();
  if (!body.IsPresent() || !parent.IsPresent()) return nullptr;

  // Bullet wants the frames from the centres of mass, which move as colliders come and go.
  const Joint::Limits& limits = owner_.limits_;
  const Vec3 anchor = Scale(owner_.anchor_in_parent_, parent.owner.Object().WorldScale());
  const btTransform in_parent = ToBullet(anchor - parent.CenterOfMass(), owner_.axes_in_parent_);
  const btTransform in_body = ToBullet(-body.CenterOfMass(), limits.axes);
  if (constraint_) {
    constraint_->setFrames(in_parent, in_body);
    return &*constraint_;
  }

  // It takes as many passes of the solver as the contacts do: with more, its last ones would undo what the contacts
  // did, and hold a limb in the ground.
  constraint_.emplace(parent.native, body.native, in_parent, in_body);
  // It measures the parent's turn as seen from the child.
  constraint_->setAngularLowerLimit(ToBullet(limits.high * -kDegToRad));
  constraint_->setAngularUpperLimit(ToBullet(limits.low * -kDegToRad));
  body.pinned_to = parent.owner.GetHandle();
  return &*constraint_;
}

}  // namespace kestro::physics
