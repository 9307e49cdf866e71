/*
 * Joins the sphere test of `Bone` to the result that `PlayerShotsBones::ReportHit` completes, and
 * hands impacts to the character.
 */
#include "game/weapons/shots/IntersectionBone.h"

#include "game/character/PlayerControl.h"

namespace kestro {

bool IntersectionBone::ProcessShot(const Ray& ray, hPhysics::RayShotResult& shot) const {
  if (!Bone::ProcessShot(ray, shot)) return false;
  PlayerShotsBones::ReportHit(*playerControl, ray, shot);
  return true;
}

void IntersectionBone::Impact(Data& data) { playerControl->ImpactCallBack(data); }

void IntersectionBone::WhenEnabled() {
  // The sphere centres are in the frame of `tr`, so the test needs one.
  if (!tr) tr = Object();
}

}  // namespace kestro
