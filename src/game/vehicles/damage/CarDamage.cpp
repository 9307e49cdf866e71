/*
 * Turns a collision, bullet, rocket or mine into a position and an inward normal in the car's
 * frame, with a strength. Each kind ends in `Dispatch`, which drops the hit while a near car is
 * shielded, then tells the registered points, and lastly offers it to `damage_meshs`. Death goes
 * out to the points and the `CarDamageMesh` list.
 */
#include "game/vehicles/damage/CarDamage.h"

#include "game/core/help/nHelpPhysics.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDamageMesh.h"

namespace kestro {
namespace {

constexpr float kWeaponStrength = 3000;

}  // namespace

void CarDamage::WhenCreated() {
  car = Object().Get<CarControl>();
  car->damage = this;
  // `Init` measures the body collider through `car`, so `car` has to be set by now. The check
  // after it stops the frame steps, as nothing is queued yet.
  damage_meshs.Init(*this);
  damage_meshs.CheckOnNeedUpdate();
}

void CarDamage::WhenDestroyed() {
  damage_meshs.DestroySelf();
  arr.clear();
}

bool CarDamage::GetCanDifform() const {
  return !(car->IsShielded() && car->Dist2CamType == Control::DistType2Cam::Near);
}

Vec3 CarDamage::ToLocalPos(Vec3 pos, Vec3& normal) const {
  const Vec3 local = car->body_rot_inv * (pos - car->body_pos);
  normal = car->body_rot_inv * normal;
  // A hit at x = 1 with the normal (1, 0, 0) gives a product of 1, so the normal points outwards
  // and becomes (-1, 0, 0).
  if (Dot(local, normal) > 0) normal = -normal;
  return local;
}

void CarDamage::CollisionHit(const nHelp::Impact& impact) {
  constexpr float kHarmless = 250;
  if (impact.impulce <= kHarmless) return;
  // Strength grows from zero at the threshold: an impulse of 1250 arrives as 1000.
  HitAt(impact.point.point, impact.point.normal, impact.impulce - kHarmless, CarDamageType::cdt_Collision);
}

void CarDamage::Bullet(Vec3 pos) { HitAt(pos, Vec3::kForward, kWeaponStrength, CarDamageType::cdt_Bullet); }
void CarDamage::Roket(Vec3 pos, Vec3 normal) { HitAt(pos, normal, kWeaponStrength, CarDamageType::cdt_Roket); }

void CarDamage::Mine(Vec3 pos) {
  constexpr float kPulledIn = 0.7f;  // So that a blast beside the car still reaches its panels.
  const Vec3 local = car->body_rot_inv * (pos - car->body_pos) * kPulledIn;
  // A mine 2 m away counts as 1.4 m away, and the global position is worked out from the shortened
  // one so that the two agree.
  Dispatch(car->locaToGlobal(local), local, car->body_rot_inv * Vec3::kUp, kWeaponStrength, CarDamageType::cdt_Mine);
}

void CarDamage::HitAt(Vec3 pos, Vec3 normal, float value, CarDamageType type) {
  const Vec3 local = ToLocalPos(pos, normal);
  Dispatch(pos, local, normal, value, type);
}

void CarDamage::Dispatch(Vec3 pos, Vec3 local_pos, Vec3 normal, float value, CarDamageType type) {
  if (!GetCanDifform()) return;
  CallPoints(pos, local_pos, normal, value, type);
  damage_meshs.Diformation(local_pos, value, normal, type);
}

void CarDamage::CallPoints(Vec3 pos, Vec3 local_pos, Vec3 normal, float value, CarDamageType type) {
  for (const Ref<IPoint>& point : points) {
    if (point) point->Damage(pos, local_pos, normal, value, type);
  }
}

void CarDamage::SetKilled() {
  for (const Ref<CarDamageMesh>& mesh : arr) {
    if (mesh) mesh->SetKilled();
  }
  for (const Ref<IPoint>& point : points) {
    if (point) point->SetKilled();
  }
}

void CarDamage::Dist2CamWasChanget() {
  for (const Ref<IPoint>& point : points) {
    if (point) point->CheckOnEnabled();
  }
}

void CarDamage::Fix(bool) {
  damage_meshs.Fix();
  for (const Ref<CarDamageMesh>& mesh : arr) {
    if (mesh) mesh->Fix();
  }
}

}  // namespace kestro
