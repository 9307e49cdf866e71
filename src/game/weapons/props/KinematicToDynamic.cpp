/*
 * Holds a prop kinematic until a contact or an impact is strong enough, then leaves it to the
 * physics. Both ways end in `ToDynamik`, and the body's kinematic flag is the only record of
 * whether that has happened.
 */
#include "game/weapons/props/KinematicToDynamic.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/props/CollisionParticles.h"

namespace kestro {

void KinematicToDynamic::WhenCreated() {
  FragileProp::WhenCreated();
  rigitBody = Object().Get<RigidBody>();
}

void KinematicToDynamic::InCollision(const Contact& contact) {
  constexpr float kSensitivity = 100;
  if (!rigitBody->IsKinematic()) return;
  // With a threshold of 40, a contact impulse just above 0.4 is enough here, whereas `Impact`
  // compares unscaled and needs more than 40.
  if (const auto point = HardKnock(contact, kSensitivity)) {
    ToDynamik(*point);
    LetCarThrough(contact);
  }
}

void KinematicToDynamic::Impact(Data& data) {
  if (data.impVal > maxImpulce) ToDynamik(data.pos);
}

void KinematicToDynamic::ToDynamik(Vec3 collisionPos) {
  // `Impact` does not look at the state itself, so without this each later strong shot would play
  // the effect again.
  if (!rigitBody->IsKinematic()) return;
  rigitBody->SetKinematic(false);
  PlayEffect(collisionPos);
}

bool KinematicToDynamic::CheckOnRelease() {
  const auto fail = [&](std::string_view reason) {
    LogError("{}: {}", Name(), reason);
    return false;
  };
  // Looked up afresh, so the check does not depend on `WhenCreated` having filled `rigitBody`.
  const Ref<RigidBody> body = Object().Get<RigidBody>();
  if (!body) return fail("KinematicToDynamic must have RigitBody");
  if (!body->IsKinematic()) return fail("KinematicToDynamic isKinematic must be true by def");
  if (maxImpulce < 1) return fail(Format("KinematicToDynamic maxImpulce({}) too smoll", maxImpulce));
  if (Object().Get<CollisionParticles>()) return fail("KinematicToDynamic have CollisionParticles, bad practiks");
  return true;
}

}  // namespace kestro
