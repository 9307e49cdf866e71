/*
 * Turns a shot's result into a hit on a character if a bone sphere lies within the distance found
 * so far. A `Bone` writes the bone and the distance, then `ReportHit` replaces the rest.
 */
#include "game/weapons/shots/PlayerShotsBones.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/PlayerControl.h"

namespace kestro {

bool PlayerShotsBones::Bone::ProcessShot(const Ray& ray, hPhysics::RayShotResult& shot) const {
  for (const Vec3 offset : offsets) {
    float distance = 0;
    // With `hitDist` at 12, a sphere met at 15 is passed over and one at 12 is taken, even if a
    // later offset is nearer.
    if (!hPhysics::isIntersectSphere(ray, tr->PointToWorld(offset), radius, distance) || distance > shot.hitDist)
      continue;
    shot.hitBone = bone;
    shot.hitDist = distance;
    return true;
  }
  return false;
}

bool PlayerShotsBones::ProcessShot(const Ray& ray, hPhysics::RayShotResult& shot) const {
  // The test writes to `shot`, and the search stops at the first success, so no later bone
  // overwrites it.
  if (std::ranges::none_of(bones, [&](const Bone& bone) { return bone.ProcessShot(ray, shot); })) return false;
  ReportHit(*playerControl, ray, shot);
  return true;
}

void PlayerShotsBones::ReportHit(const PlayerControl& character, const Ray& ray, hPhysics::RayShotResult& shot) {
  shot.rigidbody = character.body;
  shot.collider = character.body_collider;
  shot.phMat = nullptr;  // It was that of whatever lies behind him.
  shot.hitNormal = -ray.direction;
  shot.isHitPlayer = shot.haveResult = true;
}

}  // namespace kestro
