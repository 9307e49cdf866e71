/*
 * Measures how hard bodies hit and converts their velocities between world and local axes.
 * `GetMaxImpact` weighs the points of a contact by mass and closing speed and keeps the strongest,
 * from which `TryFindControl` can look up the actor that was hit.
 */
#include "game/core/help/nHelpPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/Control.h"

namespace kestro::nHelp {

namespace {

float MassOf(const Ref<Collider>& collider) {
  const Ref<RigidBody> body = collider ? collider->Body() : nullptr;
  return body ? body->Mass() : 0;
}

/// The lighter body's, or against the static world the only one's.
float EffectiveMass(const ContactPoint& point) {
  const float own = MassOf(point.own_collider), other = MassOf(point.other_collider);
  // A missing body counts as mass 0: 1500 against 80 gives 80, but 1500 against a wall gives 1500.
  return own > 0 && other > 0 ? Min(own, other) : Max(own, other);
}

}  // namespace

Ref<Control> Impact::TryFindControl() const {
  return point.other_collider ? point.other_collider->Object().Get<Control>() : nullptr;
}

Impact GetMaxImpact(const Contact& coll) {
  constexpr float kShareOfMomentum = 0.2f;
  Impact strongest;
  for (const ContactPoint& point : coll.points) {
    // Only speed along the normal counts, so sliding adds nothing: 1500 at 10 gives 3000.
    const float impulse = std::abs(EffectiveMass(point) * Dot(coll.relative_velocity, point.normal)) * kShareOfMomentum;
    // The first of equal points wins, and a contact without any impulse returns the default
    // `Impact`.
    if (impulse > strongest.impulce) strongest = {impulse, point};
  }
  return strongest;
}

void ResetForces(RigidBody& b) {
  b.SetAngularVelocity({});
  b.SetVelocity({});
}

Vec3 GetLocalVeloctiy(const RigidBody& b) { return b.Rotation().Inverse() * b.Velocity(); }
Vec3 GetLocalAnglarVeloctiy(const RigidBody& b) { return b.Rotation().Inverse() * b.AngularVelocity(); }
void SetLocalVelocity(RigidBody& b, Vec3 set) { b.SetVelocity(b.Rotation() * set); }
void SetLocalAngularVelocity(RigidBody& b, Vec3 set) { b.SetAngularVelocity(b.Rotation() * set); }

}  // namespace kestro::nHelp
