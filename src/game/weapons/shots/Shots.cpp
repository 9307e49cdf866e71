/*
 * Flies bullets as plain records. `Add` queues one and wakes the component, `PhysicsStep` steps
 * them all and puts it to sleep when none is left. A step casts a ray; a hit goes to `ShotTo`,
 * which works out the impulse and offers it to the impact handler, the rigid body, the effects and
 * a ragdoll, in an order that lets the handler influence the rest.
 */
#include "game/weapons/shots/Shots.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Timing.h"
#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll_Item.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/pools/CachParticles.h"
#include "game/net/NetManager.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/surfaces/PhMatByTriangleIndex.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {

void Shots::Add(Vec3 pos, Vec3 dir, float speed, float mass, Control* creator) {
  constexpr float kFirstLoss = 0.1f;
  // A NaN speed would never compare as below `kSlowest`, so misses alone would never end such a
  // bullet.
  if (!pos.IsFinite() || !dir.IsFinite() || dir == Vec3::kZero || !std::isfinite(speed) || !std::isfinite(mass)) return;
  items.push_back({pos, pos, dir.Normalized(), speed, speed, speed * kFirstLoss, mass, creator});
  SetEnabled(true);
}

void Shots::PhysicsStep() {
  std::erase_if(items, [&](Item& bullet) {
    bool spent = true;  // Also one whose hit fails, or it would hit again in every step.
    RunGuarded([&] { spent = bullet.Step(); });
    return spent;
  });
  SetEnabled(!items.empty());
}

bool Shots::Item::Step() {
  constexpr float kSlowest = 300, kLossDecay = 0.97f;
  // The ray covers a full second of flight, but a miss moves the bullet by one physics step only,
  // so it cannot skip over anything between two steps.
  hPhysics::RayShotResult hit = hPhysics::RaycastShot({pos, dir}, speed, creator);
  if (hit.haveResult) {
    if (hit.needCreateGlassDecal) hit.needCreateGlassDecal->CreateGlassDecal(hit);
    if (!hit.phMat) hit.phMat = PhMatByTriangleIndex::Get(hit.collider, hit.triangleIndex);
    ShotTo(hit);
    return true;
  }
  // From 900 m/s the first miss takes 90 and leaves 810, the next takes 87.3 and leaves 722.7. The
  // eighth leaves about 251, below `kSlowest`, and the bullet is spent.
  speed -= loseSpeed;
  pos += dir * (speed * timing::kPhysicsStep);
  loseSpeed *= kLossDecay;
  return speed < kSlowest;
}

void Shots::Item::ShotTo(const hPhysics::RayShotResult& hit) {
  constexpr float kStandOff = 0.3f, kFadePerMetre = 0.01f, kTransferred = 0.8f, kThroughTheCar = 0.3f;
  pos = hit.point - dir * kStandOff;
  // Fades with the distance from the muzzle, not with the current speed: 0.01 kg at 900 m/s gives
  // 7.2 at no distance and 3.6 at 100 m. A head hit then doubles `impVal` to 7.2, while the body
  // push below still uses 3.6.
  const float impulse = kTransferred * createSpeed * mass / (1 + kFadePerMetre * DistanceBetween(createPos, hit.point));
  ImpactHandler::Data impact{.pos = pos,
                             .dir = dir,
                             .impVal = impulse * GetImpulceMulByHumanBodyType(hit),
                             .type = ImpactHandler::Type::Shot,
                             .whoDidIt = creator,
                             .hitRagDollItem = hit.ragDollItem};
  // Must come before the rest: the handler gets `impact` by reference, and the flags read below
  // are those it leaves behind.
  if (const auto receiver = hit.collider ? hit.collider->Object().Get<ImpactHandler>() : nullptr)
    receiver->Impact(impact);
  if (hit.rigidbody && impact.needBodyImpulce && !hit.rigidbody->IsKinematic()) BodyImp(*hit.rigidbody, impulse);

  if (!NetManager::isServer()) {
    if (const Ref<PhysicMaterialData> surface = PhysicMaterialData::Get(hit.phMat)) surface->ShotParticles(pos, hit);
    if (!hit.phMat && impact.isNeedDefParticles) CachParticles::PlayAll(pos, {}, me->testParticles);
  }
  if (impact.isHitRagdollInside && hit.ragDollItem && hit.ragDollItem->player != creator) {
    // Something was struck before the ragdoll, so an `impVal` of 3.6 reaches it as 1.08.
    if (hit.dist < hit.ragDollDist) impact.impVal *= kThroughTheCar;
    hit.ragDollItem->Impact(impact);
  }
}

float Shots::Item::GetImpulceMulByHumanBodyType(const hPhysics::RayShotResult& hit) {
  using enum HumanBone;
  if (!hit.isHitPlayer) return 1;
  switch (hit.hitBone) {
    case kLeftUpperLeg:
    case kRightUpperLeg:
    case kLeftUpperArm:
    case kRightUpperArm:
      return 0.7f;
    case kLeftLowerLeg:
    case kRightLowerLeg:
    case kLeftLowerArm:
    case kRightLowerArm:
      return 0.5f;
    case kHead:
      return 2;
    default:
      return 1;
  }
}

void Shots::Item::BodyImp(RigidBody& body, float impulse) const {
  constexpr float kForcePerImpulse = 5, kHeavyKg = 100, kLightestShare = 0.2f;
  // Light bodies get a smaller share of the force: at 50 kg it is 0.2 + 0.8 * 0.5 = 0.6, so an
  // impulse of 3.6 becomes a force of 10.8.
  body.AddForceAt(dir * (impulse * kForcePerImpulse * Lerp(kLightestShare, 1, body.Mass() / kHeavyKg)), pos);
}

}  // namespace kestro
