/*
 * Holds the steps that knockable props share. A derived `InCollision` asks `HardKnock` for the
 * point of a strong enough contact, and then plays the effect or changes the prop there.
 */
#include "game/weapons/props/FragileProp.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/Control.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/pools/CachParticles.h"
#include "game/startup/Platform.h"

namespace kestro {

void FragileProp::WhenCreated() { PrintImpulce = PrintImpulce && Platform::isDebugBuild(); }

std::optional<Vec3> FragileProp::HardKnock(const Contact& contact, float sensitivity) const {
  const nHelp::Impact strongest = nHelp::GetMaxImpact(contact);
  const float impulse = strongest.impulce * sensitivity;
  if (PrintImpulce) LogInfo("max {}", impulse);
  // The comparison is strict: with the default threshold of 40 and a sensitivity of 1, an impulse
  // of 40 does nothing and 41 returns its point.
  return impulse > maxImpulce ? std::optional(strongest.point.point) : std::nullopt;
}

void FragileProp::PlayEffect(Vec3 position) const {
  if (Particles) CachParticles::PlayAll(position, Object().Rotation(), &Particles->Object());
}

void FragileProp::LetCarThrough(const Contact& contact) {
  const Ref<Control> actor = contact.other_collider ? hPhysics::tryFindControl(*contact.other_collider) : nullptr;
  if (!actor || !actor->ToCar()) return;
  // Overwrites what the contact did to the car's body with the velocities kept in its `Control`.
  // Other actors keep the result of the collision.
  actor->body->SetVelocity(actor->body_linearW);
  actor->body->SetAngularVelocity(actor->body_angularW);
}

}  // namespace kestro
