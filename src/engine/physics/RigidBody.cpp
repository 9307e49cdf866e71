/*
 * Keeps a body's properties and passes its motion on to two places: poses go to the scene object,
 * velocities and forces to Bullet's body inside `BodyState`. That state is made on first use and
 * takes up the properties then; later changes reach it through `SetProperties`. Pushes first pass
 * `Accept`, which turns away kinematic bodies and values that are not finite. Calls whose result
 * depends on the current mass, centre of mass or pose go through `Synced`, so that pending changes
 * are applied before Bullet's body is used.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

using physics::FromBullet;
using physics::ToBullet;

/// Bullet's body, with the object's latest pose and colliders.
btRigidBody& Synced(const RigidBody& body) {
  physics::World::Get().Sync();
  return body.State().native;
}

// Both must be zero: while the frame time is above 0, forces are still taken.
bool IsPaused() { return timing::TimeScale() == 0 && timing::FrameTime() == 0; }

/// Whether the body takes a velocity, force or impulse; if so, and that is not zero, it is awake.
bool Accept(const RigidBody& body, Vec3 push, Vec3 point = {}) {
  if (body.IsKinematic() || !push.IsFinite() || !point.IsFinite()) return false;
  // A zero push is accepted without waking, so setting a sleeping body's velocity to zero leaves
  // it asleep.
  if (push.LengthSquared() > 0) body.State().Wake();
  return true;
}

// Bullet wants the point relative to the centre of mass, in world directions. Pass a synced body,
// or the arm is measured from an outdated centre.
btVector3 ArmTo(Vec3 point, const btRigidBody& body) { return ToBullet(point) - body.getCenterOfMassPosition(); }

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::RigidBody(const Properties& properties) : properties_(properties) {}
RigidBody::RigidBody(const RigidBody& original) : Component(original), properties_(original.properties_) {}
RigidBody::~RigidBody() = default;

physics::BodyState& RigidBody::State() const {
  if (!state_) state_ = std::make_unique<physics::BodyState>(const_cast<RigidBody&>(*this));
  return *state_;
}

void RigidBody::SetProperties(const Properties& properties) {
  // The new values must be in place before `ApplyProperties`, which reads them from the owner and
  // compares them with the old ones.
  const Properties before = std::exchange(properties_, properties);
  if (state_) state_->ApplyProperties(before);
}

void RigidBody::Change(auto Properties::*property, auto value) {
  // An unset centre of mass or inertia equals no value, so setting one to just what the colliders
  // give still fixes it.
  if (properties_.*property == value) return;
  Properties changed = properties_;
  changed.*property = value;
  SetProperties(changed);
}

void RigidBody::SetMass(float kilograms) { Change(&Properties::mass, kilograms); }
void RigidBody::SetCenterOfMass(Vec3 local) { Change(&Properties::center_of_mass, local); }
void RigidBody::SetInertia(Vec3 inertia) { Change(&Properties::inertia, inertia); }
void RigidBody::SetKinematic(bool kinematic) { Change(&Properties::kinematic, kinematic); }
void RigidBody::SetUsesGravity(bool uses_gravity) { Change(&Properties::uses_gravity, uses_gravity); }
void RigidBody::SetCollides(bool collides) { Change(&Properties::collides, collides); }
void RigidBody::SetSleepsByItself(bool sleeps) { Change(&Properties::sleeps_by_itself, sleeps); }

void RigidBody::SetDrag(float drag, float angular_drag) {
  Change(&Properties::drag, drag);
  Change(&Properties::angular_drag, angular_drag);
}

Vec3 RigidBody::CenterOfMass() const {
  // A centre that was set needs no sync; a derived one depends on colliders that may have changed.
  if (properties_.center_of_mass) return *properties_.center_of_mass;
  Synced(*this);
  return State().CenterOfMass();
}

Vec3 RigidBody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

Vec3 RigidBody::Position() const { return Object().Position(); }
Quat RigidBody::Rotation() const { return Object().Rotation(); }
void RigidBody::SetPosition(Vec3 position) { Object().SetPosition(position); }
void RigidBody::SetRotation(Quat rotation) { Object().SetRotation(rotation); }
void RigidBody::SetPose(Vec3 position, Quat rotation) { Object().SetPose(position, rotation); }

void RigidBody::MoveTo(Vec3 position, Quat rotation) {
  if (IsKinematic() && position.IsFinite() && rotation.IsFinite()) {
    btRigidBody& native = Synced(*this);
    btVector3 velocity, spin;
    // Bullet's transform is that of the centre of mass, so the target is converted to it. This
    // must come before `SetPose`, as the speed is measured from the old pose. If a step took 0.02
    // s, moves of 0.1 m and 0.05 m before it would add 5 and 2.5 m/s, which is the 7.5 m/s that
    // covers 0.15 m in one step.
    btTransformUtil::calculateVelocity(native.getWorldTransform(),
                                       ToBullet(position + rotation * CenterOfMass(), rotation), timing::kPhysicsStep,
                                       velocity, spin);
    // Several frames may move it before a step.
    native.setLinearVelocity(native.getLinearVelocity() + velocity);
    native.setAngularVelocity(native.getAngularVelocity() + spin);
    physics::World::Get().DriveKinematic(*this);
  }
  SetPose(position, rotation);
}

Vec3 RigidBody::Velocity() const { return FromBullet(State().native.getLinearVelocity()); }
Vec3 RigidBody::AngularVelocity() const { return FromBullet(State().native.getAngularVelocity()); }
Vec3 RigidBody::VelocityAt(Vec3 point) const {
  // A spin of 2 rad/s adds 6 m/s at a point 3 m from the axis.
  return Velocity() + Cross(AngularVelocity(), point - WorldCenterOfMass());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (Accept(*this, velocity)) State().native.setLinearVelocity(ToBullet(velocity));
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (Accept(*this, velocity)) State().native.setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force) {
  // Bullet sums forces until they are cleared, so those of a long pause would pile up. No sync is
  // needed, as a central force uses neither the mass nor the centre until the step.
  if (!IsPaused() && Accept(*this, force)) State().native.applyCentralForce(ToBullet(force));
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
  if (IsPaused() || !Accept(*this, force, point)) return;
  btRigidBody& native = Synced(*this);
  native.applyForce(ToBullet(force), ArmTo(point, native));
}

void RigidBody::AddTorque(Vec3 torque) {
  if (!IsPaused() && Accept(*this, torque)) State().native.applyTorque(ToBullet(torque));
}

void RigidBody::AddBlastForce(float force, Vec3 center, float radius, float lift) {
  // The centre of mass is the first candidate, and the only one for a body without solid
  // colliders.
  Vec3 nearest = WorldCenterOfMass();
  for (const physics::ColliderState* collider : State().Colliders()) {
    if (collider->trigger || !collider->shape) continue;
    const Bounds box = collider->shape->BoundsAt(btTransform::getIdentity());
    // Clamps the blast's centre to the shape's box in the collider's own frame. A centre inside
    // the box stays where it is, which makes the distance about 0 and the force full.
    const Vec3 inside = box.ClosestPoint(FromBullet(collider->pose.invXform(ToBullet(center))));
    const Vec3 point = FromBullet(collider->pose * ToBullet(inside));
    if (DistanceBetween(point, center) < DistanceBetween(nearest, center)) nearest = point;
  }
  // At 4 m of a 10 m radius, 0.6 of the force is left. A radius of 0 or less means full force at
  // any distance.
  const float strength = radius > 0 ? 1 - DistanceBetween(nearest, center) / radius : 1;
  if (strength <= 0) return;
  const Vec3 away = (nearest - center + Vec3::kUp * lift).Normalized();
  // When the blast's centre is the nearest point itself and there is no lift, no direction is left
  // and the push goes straight up.
  AddForceAt((away == Vec3::kZero ? Vec3::kUp : away) * (force * strength), nearest);
}

void RigidBody::AddImpulse(Vec3 impulse) {
  // The velocity changes at once by impulse over mass, so a pending change of mass has to be
  // applied first. Nothing piles up, hence no check for a pause.
  if (Accept(*this, impulse)) Synced(*this).applyCentralImpulse(ToBullet(impulse));
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
  if (!Accept(*this, impulse, point)) return;
  btRigidBody& native = Synced(*this);
  native.applyImpulse(ToBullet(impulse), ArmTo(point, native));
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
  if (Accept(*this, impulse)) Synced(*this).applyTorqueImpulse(ToBullet(impulse));
}

// Kinematic bodies are kept in Bullet's sleeping state by `ApplyKinematic`, so they are ruled out
// here.
bool RigidBody::IsSleeping() const { return !IsKinematic() && !Synced(*this).isActive(); }

void RigidBody::Sleep() {
  // The sync comes first because a pending move wakes the body when it is applied, which would
  // undo the sleep later.
  Synced(*this).forceActivationState(ISLAND_SLEEPING);
  State().Stop();
}

void RigidBody::Wake() { State().Wake(); }

void RigidBody::WhenEnabled() {
  WatchObject(true);
  State().Enter();
}

void RigidBody::WhenDisabled() {
  WatchObject(false);
  State().Leave();
}

void RigidBody::WhenMoved() { State().ObjectMoved(); }
void RigidBody::WhenReparented() { State().HierarchyChanged(); }

}  // namespace kestro
