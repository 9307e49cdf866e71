/*
 * Lets a hood or door collect damage at its two hinges, swing when one has broken, and drop off as
 * a separate object when both have. `Damage`, `SetKilled` and the forced detaching lead through
 * `Break` to `DoGap`, which either starts the swinging through `CheckOnEnabled` or makes the
 * fallen part. `PhysicsStep` then poses the part about the hinge that holds, from the car's
 * velocity there. `Fix` puts the same part back, since it was hidden and not destroyed.
 */
#include "game/vehicles/damage/CarDetail.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/components/Created.h"
#include "game/core/math/mRandom.h"
#include "game/core/math/nVec2.h"
#include "game/core/physics/Layers.h"
#include "game/missions/Race.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarControl.h"

namespace kestro {

float CarDetail::Axis::GetAng(Vec3 vel, Vec3 def_dir) {
  if (Inertion) {
    constexpr Vec3 kHardestJerk = Vec3::kOne * 1.5f;
    // The pendulum is driven by the change in velocity since the last step. The limit of 1.5 for
    // each component also tames the first step after a pause, when `last_vel3` is old.
    const Vec2 push = GetCurVel(Max(-kHardestJerk, Min(vel - std::exchange(last_vel3, vel), kHardestJerk)));
    const Vec2 arm = nVec2::Rot(def_dir.XZ() * 5, ang * kDegToRad);
    const Vec2 pushed = arm - push;
    const float turn = std::atan2(Cross(arm, pushed), Dot(arm, pushed));
    // Each step keeps 93% of the speed, so the swing dies down once the pushes stop.
    ang_speed = (ang_speed + turn * speed_mul * 0.003f) * 0.93f;
    ang += ang_speed * kRadToDeg;
  } else {
    const float weighted = Dot(vel, vel_of);
    // Adding up the changes makes the angle follow the velocity itself: from 10 to 12 with a
    // `speed_mul` of 1 turns it by 2 degrees.
    ang += (weighted - std::exchange(last_vel, weighted)) * speed_mul;
  }
  if (ang < ang_min_max.x || ang > ang_min_max.y) {
    ang = Clamp(ang, ang_min_max.x, ang_min_max.y);
    // Running into a stop takes away nine tenths of the speed.
    ang_speed *= 0.1f;
  }
  // `ang_add` comes after the limits, so the result may lie outside them.
  return ang_add + ang;
}

Vec2 CarDetail::Axis::GetCurVel(Vec3 change) const {
  const Vec3 weighted = Scale(change, vel_of);
  // The first matching pair wins: with three weights set, z is ignored. With fewer than two, the
  // result is zero and nothing pushes the pendulum.
  if (vel_of.x != 0 && vel_of.y != 0) return weighted.XY();
  if (vel_of.y != 0 && vel_of.z != 0) return {weighted.y, weighted.z};
  if (vel_of.x != 0 && vel_of.z != 0) return weighted.XZ();
  return {};
}

void CarDetail::Point::Demage(Vec3 local_pos, float value, CarDetail& detail) {
  constexpr float kReach = 1.5f;
  const float distance = DistanceBetween(pos, local_pos);
  if (is_destroy || distance >= kReach) return;
  // A rocket's 3000 is cut to 300 while both hinges hold, and at 0.5 m adds 300 / 1.5 = 200. A
  // `power` of 3000 must be exceeded, so the sixteenth such hit breaks the hinge.
  destroy_val += value / (distance + 1);
  if (destroy_val > power) detail.Break(*this);
}

void CarDetail::DetachedDetailCar::Init(const SceneObject& from) {
  SceneObject& object = Object();
  object.SetLayer(layers::kWheelsIgnore);
  if (Created::me) object.SetParent(Created::me->carDetached);
  object.SetPose(from.Position(), from.Rotation());

  const Ref<MeshRenderer> renderer = from.Get<MeshRenderer>();
  if (!renderer || !renderer->SharedMesh()) return;
  object.Add<MeshRenderer>(*renderer).shadows = ShadowCasting::kOn;
  const Bounds box = renderer->SharedMesh()->LocalBounds();
  object.Add<BoxCollider>(box.Size() * 0.85f, box.Center());
  RigidBody& body = object.Add<RigidBody>(RigidBody::Properties{.mass = 10});
  // Starting with the car's velocity, the part flies on instead of stopping dead in the air.
  if (const Ref<Control> car = from.GetAbove<Control>()) body.SetVelocity(car->body->Velocity());
}

void CarDetail::DetachedDetailCar::FrameStep() {
  // The first frame looks at the camera at once; after that, 300 frames are skipped between looks.
  if (--skipCount >= 0) return;
  skipCount = 300;
  if (hCamera::GetMinDist(Object().Position()) > (Race::cur() ? 150 : 50)) Object().Destroy();
}

void CarDetail::WhenCreated() {
  car = Object().GetAbove<CarControl>();
  car->Object().Get<CarDamage>()->points.push_back(this);
  baseRot = Object().LocalRotation();
  CheckOnEnabled();
}

void CarDetail::Damage(Vec3, Vec3 local_pos, Vec3, float value, CarDamage::CarDamageType kind) {
  using enum CarDamageMeshs::CarDamageType;
  if (!isOnCar) return;
  if (kind == cdt_Roket || kind == cdt_Bullet) value *= CountFixed() == 1 ? 0.05f : 0.1f;
  first.Demage(local_pos, value, *this);
  second.Demage(local_pos, value, *this);
}

void CarDetail::SetKilled() {
  // One draw serves both hinges: above 6 breaks both, and 3 to 6 just the second, so a door loses
  // its latch before its hinge.
  const int luck = mRandom::Range(0, 10);
  if (luck > 6) Break(first);
  if (luck > 2) Break(second);
}

void CarDetail::Break(Point& hinge) {
  // The exchange lets a hinge break once until it is repaired, so a second call cannot make
  // another fallen part.
  if (!std::exchange(hinge.is_destroy, true)) DoGap();
}

void CarDetail::DoGap() {
  if (CountFixed() == 0) {
    isOnCar = false;
    if (!NetManager::isServer()) {
      // The copy is taken while the part is still shown; hiding comes after.
      SceneObject::Create("Dettached " + Name()).Add<DetachedDetailCar>().Init(Object());
      Show(false);
    }
  }
  CheckOnEnabled();
}

void CarDetail::CheckOnEnabled() {
  const bool seen = car && car->Dist2CamType == Control::DistType2Cam::Near && !NetManager::lastWasServer;
  SetEnabled(seen && CountFixed() == 1 && Holding().isRequaredFixedUpdate());
}

void CarDetail::PhysicsStep() {
  if (!car->is_view_visibled_in_cam) return;
  Point& hinge = Holding();
  const Point& loose = first.is_destroy ? first : second;
  const Vec3 velocity = car->body_rot_inv * car->GetBodyVelocityAtPoint(hinge.pos);
  const Vec3 along = Scale((hinge.pos - loose.pos).Normalized(), {1, 1, -1});
  const auto swing_about = [&](Axis& axis, Vec3 direction) {
    return axis.use ? Quat::AboutAxis(direction, axis.GetAng(velocity, along)) : Quat::kIdentity;
  };
  const Quat swing = swing_about(hinge.AxisX, Vec3::kRight) * swing_about(hinge.AxisY, Vec3::kUp) *
                     swing_about(hinge.AxisZ, Vec3::kForward);
  // The part's origin is the car's, so turning it alone would move the hinge. With the hinge at
  // (1, 0, 0) and half a turn about the vertical, the position becomes (2, 0, 0) and the hinge
  // stays at x = 1.
  Object().SetLocalPose(hinge.pos - swing * hinge.pos, swing * baseRot);

  // A flapping hood would blind a driver who looks out from inside.
  if (type == Type::Hood && car->isContainUser() && Cam::me && Cam::me->isFirstPersonNow()) Break(hinge);
}

void CarDetail::Fix(bool) {
  isOnCar = true;
  for (Point* hinge : {&first, &second}) {
    hinge->is_destroy = false;
    hinge->destroy_val = 0;
    for (Axis* axis : {&hinge->AxisX, &hinge->AxisY, &hinge->AxisZ}) axis->ang = axis->ang_speed = 0;
  }
  if (!car) return;  // Not created yet: it is still in place, and `baseRot` is unknown.
  Object().SetLocalPose({}, baseRot);
  Show(true);
  SetEnabled(false);
}

void CarDetail::Show(bool visible) {
  // Inactive children are included, so none of them keeps the old state when it comes on again.
  for (const Ref<MeshRenderer>& renderer : Object().GetAllBelow<MeshRenderer>(Inactive::kInclude))
    renderer->SetEnabled(visible);
}

}  // namespace kestro
