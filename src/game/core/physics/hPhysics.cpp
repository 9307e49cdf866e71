/*
 * Answers the game's ray and sphere queries and applies blasts. Apart from the wheel rays, the ray
 * functions choose a layer mask and a rule and leave the search to `NearestHit`, which looks
 * through all the hits returned so that a rejected one does not hide what lies behind it.
 * Characters and cars are recognised by the `ControlLink` on an object, which leads to its
 * `Control`. `Explosion` jolts the cameras first, then tells each receiver in reach and pushes the
 * bodies.
 */
#include "game/core/physics/hPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/ControlLink.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/vehicles/CarControl.h"

namespace kestro::hPhysics {

namespace {

constexpr int kMostResults = 256;

/// The nearest solid hit, on anything but `skipped`, that `accept` lets through.
bool NearestHit(const Ray& ray, float dist, uint32_t mask, const RigidBody* skipped, RayHit& retHit, auto&& accept) {
  // The buffer is static, one for each type of `accept`, so an `accept` must not start the same
  // kind of cast again, and casts must not run on several threads at once.
  static std::array<RayHit, kMostResults> rayCach;
  const RayHit* nearest = nullptr;
  for (const RayHit& hit : physics::CastRayAll(ray, dist, rayCach, {mask, physics::Triggers::kSkip, skipped})) {
    // `accept` is asked only about a hit nearer than the best so far, and of two equally near ones
    // the first stays.
    if ((!nearest || hit.distance < nearest->distance) && accept(hit)) nearest = &hit;
  }
  // Without a hit, `retHit` keeps its old content.
  if (nearest) retHit = *nearest;
  return nearest != nullptr;
}

bool NearestHit(const Ray& ray, float dist, uint32_t mask, const RigidBody* skipped, RayHit& retHit) {
  return NearestHit(ray, dist, mask, skipped, retHit, [](const RayHit&) { return true; });
}

Ref<Control> LinkedActor(const SceneObject& object) {
  const Ref<ControlLink> link = object.Get<ControlLink>();
  return link ? link->control : nullptr;
}

bool IsCharacterCapsule(const RayHit& hit) {
  // The link is looked up on the body's object and not on the collider's, which may be a different
  // one.
  return hit.body && hit.collider.As<CapsuleCollider>() && LinkedActor(hit.body->Object()).As<PlayerControl>();
}

float BlastForcePerImpulse(const RigidBody& body) {
  // Mass is tested first, so a character of 80 gets 50 * (8 + 1) = 450 and not 150. Exactly 60
  // falls through to the fixed values.
  if (body.Mass() > 60) return 50 * (body.Mass() * 0.1f + 1);
  if (body.Object().GetAbove<PlayerControl>()) return 150;
  return body.Mass() > 10 ? 40 : 20;
}

}  // namespace

physics::Filter WheelRayFilter(const RigidBody& carBody) {
  uint32_t mask = layers::kRayMask & ~layers::Mask(layerRayCast, Wheels_Ignore, carRespaumLayer);
  // A respawning car's body passes through other cars, so its wheels must as well, or they would
  // find a car to stand on.
  if (carBody.Object().Layer() == carRespaumLayer) mask &= ~layers::Mask(carLayer);
  return {mask, physics::Triggers::kSkip, &carBody};
}

bool RaycastWheel(const physics::RayGroup& carRays, Vec3 ray_pos, Vec3 rey_dir, RayHit& retHit, float dist) {
  std::optional<RayHit> found = carRays.Cast({ray_pos, rey_dir}, dist);
  if (!found) return false;
  retHit = std::move(*found);
  return true;
}

// `kRayMask` leaves out crowns, shrubs and awnings, so each has to be added back here: awnings for
// every setting, shrubs for both that keep out, and crowns for `kKeepOut` alone.
constexpr uint32_t CamMask(Leaves leaves) {
  // Leaves and awnings are met by nothing else. Awnings stop the camera whatever leaves it passes: under them, it
  // has no reason to look from within the cloth.
  const uint32_t mask =
      (layers::kRayMask & ~layers::Mask(Wheels_Ignore, layerRayCast)) | layers::Mask(layers::kAwnings);
  switch (leaves) {
    case Leaves::kKeepOut:
      return mask | layers::Mask(layers::kFoliage, layers::kShrubs);
    case Leaves::kKeepOutOfShrubs:
      return mask | layers::Mask(layers::kShrubs);
    case Leaves::kPassThrough:
      break;
  }
  return mask;
}

bool CamRayCast(const Ray& ray, RayHit& retHit, float dist, const SceneObject* ignoreTr,
                const SceneObject* ignoreTrParent, Leaves leaves) {
  // A passer-by pulls the camera in only when the camera would end up inside them.
  constexpr float kCharacterReach = 1.3f;
  return NearestHit(ray, dist, CamMask(leaves), nullptr, retHit, [&](const RayHit& hit) {
    // A null tree ignores nothing.
    const auto is_within = [&](const SceneObject* tree) { return tree && hit.collider->Object().IsWithin(*tree); };
    if (is_within(ignoreTr) || is_within(ignoreTrParent)) return false;
    // With `dist` 5, a character hit at 4 counts, since 1 is within the reach, while one hit at 3
    // is passed over, and the search goes on to what stands behind.
    return dist - hit.distance <= kCharacterReach || !IsCharacterCapsule(hit);
  });
}

bool CamRayCastCarBoxes(const Ray& ray, float dist, const SceneObject* ignoreTr, const SceneObject* ignoreTrParent) {
  RayHit hit;
  // Looks on the navigation layer, which the camera's usual mask excludes, and counts only shapes
  // whose body is linked to a `CarControl`.
  return NearestHit(ray, dist, layers::Mask(layers::kNavMesh), nullptr, hit, [&](const RayHit& each) {
    const auto is_within = [&](const SceneObject* tree) { return tree && each.collider->Object().IsWithin(*tree); };
    return each.body && LinkedActor(each.body->Object()).As<CarControl>() && !is_within(ignoreTr) &&
           !is_within(ignoreTrParent);
  });
}

bool CamTouches(Vec3 centre, float radius, const SceneObject* ignoreTr, Leaves leaves) {
  std::array<Ref<Collider>, kMostResults> touched;
  for (const Ref<Collider>& collider :
       physics::OverlapSphere(centre, radius, touched, {CamMask(leaves), physics::Triggers::kSkip})) {
    if (!collider || (ignoreTr && collider->Object().IsWithin(*ignoreTr))) continue;
    const Ref<RigidBody> body = collider->Object().GetAbove<RigidBody>();
    // A sphere has no distance along a ray to judge by, so character capsules are passed over
    // wherever they touch it.
    if (body && collider.As<CapsuleCollider>() && LinkedActor(body->Object()).As<PlayerControl>()) continue;
    return true;
  }
  return false;
}

bool RaycastNoTriggers(const Ray& ray, RayHit& retHit, float dist, const RigidBody* selfBody) {
  return NearestHit(ray, dist, layers::kRayMask & ~layers::Mask(layerRayCast), selfBody, retHit);
}

bool RaycastOnlyStatic(const Ray& ray, RayHit& retHit, float dist) {
  // The world layers also hold people and props, so having no body is what marks a hit as static.
  return NearestHit(ray, dist, layers::kWorldMask, nullptr, retHit, [](const RayHit& hit) { return !hit.body; });
}

bool RaycastStaticAndCars(const Ray& ray, RayHit& retHit, float dist, const RigidBody* selfBody) {
  constexpr uint32_t kCars = layers::Mask(layers::kCar, layers::kCarDead);
  return NearestHit(ray, dist, layers::kWorldMask | kCars, selfBody, retHit, [](const RayHit& hit) {
    // A car is accepted by its layer, though it has a body; anything else must have none.
    return !hit.body || (layers::Mask(hit.collider->Object().Layer()) & kCars) != 0;
  });
}

void Explosion(Vec3 pos, float rad, Control* whoDidIt, float mul_impact) {
  constexpr float kImpactPerMetre = 130;
  JorkCams(pos, rad);
  // On the stack, because what is hit may explode in turn.
  std::array<Ref<Collider>, kMostResults> collidersCach;
  ImpactHandler::Data data{.pos = pos, .explosionRad = rad, .type = ImpactHandler::Type::Mine, .whoDidIt = whoDidIt};
  for (const Ref<Collider>& collider :
       physics::OverlapSphere(pos, rad, collidersCach, {~layers::Mask(layerTriggers)})) {
    // An earlier `Impact` may have destroyed what this entry refers to.
    if (!collider) continue;
    const SceneObject& object = collider->Object();
    const Ref<RigidBody> body = object.Get<RigidBody>();
    // Set anew for each collider and read again after `Impact`, so one receiver's change does not
    // carry over to the next object.
    data.needBodyImpulce = true;
    if (const Ref<ImpactHandler> receiver = object.Get<ImpactHandler>()) {
      // Measured to the object's position, not its surface: with `rad` 10 and `mul_impact` 1, a
      // distance of 5 gives 0.25 * 10 * 130 = 325, and a large object whose position lies beyond
      // the radius gets 0.
      const float nearness = 1 - Clamp01(DistanceBetween(pos, object.Position()) / rad);
      data.impVal = Square(nearness) * rad * kImpactPerMetre * mul_impact;
      receiver->Impact(data);
    }
    // The radius serves as the strength too, so a wider blast also pushes harder.
    if (data.needBodyImpulce && body && !body->IsKinematic()) BodyImp(*body, rad, pos, rad);
  }
}

void JorkCams(Vec3 pos, float imp) {
  const float reach = 3 * imp;
  // Leaving on a reach of zero or less also keeps the division below from dividing by zero.
  if (!Cam::me || reach <= 0) return;
  const float nearness = 1 - Clamp01(hCamera::GetMinDist(pos) / reach);
  // The cube makes the jolt fade fast: `imp` 10 reaches 30, and gives 18 at the camera but 30 *
  // 0.125 * 0.6 = 2.25 at a distance of 15.
  Cam::me->SetJolt(reach * nearness * nearness * nearness * 0.6f);
}

void BodyImp(RigidBody& rb, float imp, Vec3 pos, float rad) {
  constexpr float kLift = 0.5f;
  rb.AddBlastForce(imp * BlastForcePerImpulse(rb), pos, rad, kLift);
}

Ref<Control> tryFindControl(const Collider& coll, float minVelocity) {
  const Ref<Control> actor = LinkedActor(coll.Object());
  // `minVelocity` works as an upper limit: with 3, an actor moving at 4 gives null and one at 2 is
  // returned. Zero or less turns the check off.
  return actor && minVelocity > 0 && actor->body->Velocity().Length() > minVelocity ? nullptr : actor;
}

Ref<InputControl> TryGetHandleInput(const Collider& coll, float minVelocity) {
  const Ref<Control> actor = LinkedActor(coll.Object());
  const Ref<InputControl> controller = actor ? actor->GetHandleInput() : nullptr;
  if (!controller || minVelocity <= 0) return controller;
  // The same limit, but on the speed of whatever `currentOrParent()` yields, not of the actor
  // found.
  return controller->currentOrParent()->body_linearW.Length() > minVelocity ? nullptr : controller;
}

Ref<InputControl> TryGetHandleInput_FromUser(const Collider& coll, float minVelocity) {
  const Ref<InputControl> controller = TryGetHandleInput(coll, minVelocity);
  return controller && controller->isUser() ? controller : nullptr;
}

}  // namespace kestro::hPhysics
