#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/ControlLink.h"
#include "game/character/PlayerControl.h"
#include "game/core/physics/hPhysics.h"
#include "game/weapons/shots/PlayerShotsBones.h"
#include "game/weapons/shots/WeaponeCollisionMesh.h"

namespace kestro::hPhysics {

namespace {

Ref<Control> ActorOf(const RayHit& hit) {
  const Ref<ControlLink> link = hit.body ? hit.body->Object().Get<ControlLink>() : nullptr;
  return link ? link->control : nullptr;
}

/// A character's capsule is far fatter than the character, who is hit by the bones instead.
bool IsCharacterBody(const RigidBody& body) { return !body.IsKinematic() && body.Mass() > 50 && body.Mass() < 150; }

/// Tests the bones of a character whom the ray passes near, before the best hit so far.
bool ShootCharacter(const Ref<Control>& actor, const Ray& ray, RayShotResult& result) {
  constexpr Vec3 kMiddle{0, 0.9f, 0};
  constexpr float kRadius = 1;
  const Ref<PlayerControl> character = actor.As<PlayerControl>();
  float entry = 0;
  if (!character || !character->ShotBones) return false;
  if (!isIntersectSphere(ray, character->tr_view->PointToWorld(kMiddle), kRadius, entry)) return false;
  return entry < result.hitDist && character->ShotBones->ProcessShot(ray, result);
}

void AcceptIfNearer(const RayHit& hit, float distance, const SurfaceMaterialPtr& surface, RayShotResult& result) {
  if (distance >= result.hitDist) return;
  result.hitDist = distance;
  result.hitNormal = hit.normal;
  result.triangleIndex = hit.triangle;
  result.phMat = surface;
  result.rigidbody = hit.body;
  result.collider = hit.collider;
  result.haveResult = true;
  result.isHitPlayer = false;
  result.hitBone = {};
}

/// A car counts only where its hit meshes or its occupants are met.
void ShootActor(const Control& actor, const RayHit& hit, const Ray& ray, const Control* shooter,
                RayShotResult& result) {
  float distance = result.hitDist;
  SurfaceMaterialPtr surface = hit.surface;
  for (size_t i = 0; i < actor.weaponeCollisonMeshes.size(); ++i) {
    const Ref<WeaponeCollisionMesh> mesh = actor.weaponeCollisonMeshes[i];
    if (mesh && !mesh->window && mesh->ProcessShot(ray, distance, result)) surface = mesh->phMat;
  }
  AcceptIfNearer(hit, distance, surface, result);
  RayCastChildsControls(actor, ray, result, distance, shooter);
  // The glass last, once it is known where the shot stops: a pane behind the driver's head or the car's own metal
  // stays whole, whichever order the car lists its meshes in.
  float glass_reach = result.hitDist;
  for (size_t i = 0; i < actor.weaponeCollisonMeshes.size(); ++i) {
    const Ref<WeaponeCollisionMesh> mesh = actor.weaponeCollisonMeshes[i];
    if (mesh && mesh->window) mesh->ProcessShot(ray, glass_reach, result);
  }
}

}  // namespace

RayShotResult RaycastShot(const Ray& ray, float dist, const Control* ourControl) {
  static std::array<RayHit, 256> hits;
  const float out_of_range = dist + 1;
  RayShotResult result{.rayCastDirection = ray.direction, .hitDist = out_of_range, .ragDollDist = out_of_range};

  const auto found = physics::CastRayAll(ray, dist, hits, {layers::kShotMask, physics::Triggers::kSkip});
  // Scenery comes first, since testing a car cracks its windows, and that must not happen behind a wall.
  for (const RayHit& hit : found) {
    if (!ActorOf(hit)) AcceptIfNearer(hit, hit.distance, hit.surface, result);
  }
  for (const RayHit& hit : found) {
    const Ref<Control> actor = ActorOf(hit);
    if (!actor || actor == ourControl || IsCharacterBody(*hit.body)) continue;
    // A body of several colliders is tested once, or one bullet would hit each of its windows several times.
    const auto same_body = [&](const RayHit& other) { return other.body == hit.body; };
    if (&hit == &*std::ranges::find_if(found, same_body)) ShootActor(*actor, hit, ray, ourControl, result);
  }
  for (const Ref<Control>& actor : Control::controls) {
    if (!actor->parent_control && actor != ourControl && ShootCharacter(actor, ray, result)) break;
  }
  result.point = ray.At(result.hitDist);
  return result;
}

bool RayCastChildsControls(const Control& control, const Ray& ray, RayShotResult& rayShotResult, float curDist,
                           const Control* ourControl) {
  const float best = rayShotResult.hitDist;
  rayShotResult.hitDist = Min(best, curDist);
  bool any_hit = false;
  for (const Ref<Control>& occupant : control.child_controls) {
    if (occupant != ourControl) any_hit |= ShootCharacter(occupant, ray, rayShotResult);
  }
  if (!any_hit) rayShotResult.hitDist = best;
  return any_hit;
}

bool isIntersectSphere(const Ray& ray, Vec3 spherePos, float shereRadius, float& dist) {
  const Vec3 from_center = ray.origin - spherePos;
  const float along = Dot(from_center, ray.direction);
  const float outside = from_center.LengthSquared() - Square(shereRadius);
  const float discriminant = Square(along) - outside;
  if ((along > 0 && outside > 0) || discriminant < 0) return false;
  dist = Max(-along - std::sqrt(discriminant), 0);
  return true;
}

}  // namespace kestro::hPhysics
