/*
 * Swaps a prop for its broken pieces when a contact or an impact exceeds `maxImpulce`. Both ways
 * lead to `DestractIt`, where a non-null `ourCollider` means that the prop is still whole, so it
 * breaks once. The pieces carry a `DeleteAfterDist`, which removes them when the camera is far.
 */
#include "game/weapons/props/Destruction.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/Radurido.h"
#include "game/core/components/Created.h"
#include "game/core/physics/hPhysics.h"

namespace kestro {

void Destruction::DeleteAfterDist::FrameStep() {
  constexpr int kFramesBetweenChecks = 100;
  constexpr float kKeptWithin = 80;
  // From 100, 99 frames return here and the next one checks. The initial 0 makes the first frame
  // check at once.
  if (skipCount-- > 1) return;
  skipCount = kFramesBetweenChecks;
  if (hCamera::GetMinDist(Object().Position()) > kKeptWithin) Object().Destroy();
}

void Destruction::WhenCreated() {
  FragileProp::WhenCreated();
  ourCollider = Object().Get<Collider>();
}

void Destruction::InCollision(const Contact& contact) {
  if (!ourCollider || !ourCollider->IsEnabled()) return;
  if (const auto point = HardKnock(contact)) {
    LetCarThrough(contact);
    DestractIt(*point);
  }
}

void Destruction::Impact(Data& data) {
  // `Shots` reads this after the call, so a bullet gives the prop's body no push, even one too
  // weak to break it.
  data.needBodyImpulce = false;
  const Ref<SceneObject> pieces = data.impVal > maxImpulce ? DestractIt(Object().Position()) : nullptr;
  if (!pieces || data.explosionRad <= 0) return;
  for (const Ref<RigidBody>& piece : pieces->GetAllBelow<RigidBody>()) {
    hPhysics::BodyImp(*piece, data.explosionRad, data.pos, data.explosionRad);
  }
}

Ref<SceneObject> Destruction::DestractIt(Vec3 pos) {
  if (!ourCollider) return {};
  // Cleared before anything else, so that a further contact or impact finds null and makes no
  // second set of pieces.
  std::exchange(ourCollider, nullptr)->SetEnabled(false);
  PlayEffect(pos);
  Object().Destroy();
  if (!DestroedObject) return {};
  const Ref<SceneObject> pieces = DestroedObject->Clone(Object().Position(), Object().Rotation(),
                                                        Radurido::RealGame ? nullptr : Created::me->destructed);
  pieces->Add<DeleteAfterDist>();
  pieces->SetActive(true);
  return pieces;
}

}  // namespace kestro
