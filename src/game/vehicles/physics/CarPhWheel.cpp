/*
 * Works out one wheel's forces in a step and keeps them for the body. The wheel first takes the
 * car's working pose, and a ray renews its contact plane when the old one no longer serves.
 * `Calculate` then runs the spring before the tyre, because the grip limit is a share of this
 * step's `m_SuspensionForce`, and last turns both into a force in the body's frame. `contactInfo`
 * links the stages: a spring that loses the ground resets it, and tyre force and impulse then drop
 * out. `ApplyImpulses` comes later and uses only what was stored.
 */
#include "game/vehicles/physics/CarPhWheel.h"

#include "game/actors/Control.h"
#include "game/core/physics/hPhysics.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/physics/ParamCar.h"
#include "game/vehicles/physics/ParamWheel.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {
namespace {

/// The part of `val` that lies beyond a dead zone, which has the same sign.
float DontSlide(float val, float minVal) { return std::abs(val) > std::abs(minVal) ? val - minVal : 0; }

/// Leads the force by its rate of change, which damps the tyre's spring.
float DamperFriction(float cur, float& last) { return cur + (cur - std::exchange(last, cur)) * 0.75f; }

/// How long the cached plane may stand in for the ground.
struct RayThrottle {
  // Skipped rays are counted, so a limit of 30 lets 31 steps pass before the next ray.
  int steps;
  float travel;  ///< m.
};

RayThrottle ThrottleAt(float dist_to_cam) {
  if (dist_to_cam < 6) return {30, 0.5f};
  return dist_to_cam < 15 ? RayThrottle{60, 1} : RayThrottle{80, 1.5f};
}

}  // namespace

void CarPhWheel::Init(CarPh& setCar) {
  car_ph = setCar;
  if (!wheelParams) wheelParams = setCar.Object().GetOrAdd<ParamWheel>();
  resultPosForView = create_pos = Object().LocalPosition();
  local_rotation = create_rot = Object().LocalRotation();
  IsLeft = create_pos.x < 0;
  IsBack = create_pos.z < 0;
  // The travel divides in `UpdateSuspension`, so it must not be 0. A `susp_cm` of 14 gives 0.14 m.
  suspension_mm = Max(wheelParams->susp_cm / 100, 0.001f);
  stiffness = wheelParams->stiffness;
  damper = wheelParams->damper;
  friction = wheelParams->friction;
  width_mm = Width_cm / 100;
  radius_mm = Radius_cm / 100;
  radius_with_tire_mm = Max(std::abs(radius_mm), 0.001f);
  UpViewRad();
}

// A radius of 32 cm gives a scale of 0.96, which makes 0.32 m of the mesh's 1/3 m.
void CarPhWheel::UpViewRad() { Object().SetLocalScale(Vec3{Width_cm, Radius_cm, Radius_cm} * 0.03f); }

// The new contact point is not known yet, so the anchor is only marked here and moved in
// `UpdateTireFriction`. Otherwise the tyre would pull with the whole distance of the jump.
void CarPhWheel::WasMovedResetForces() {
  wasMovedNeedResetForces = true;
  isNeedApplyImpulce = false;
  last_offset = {};
}

// ---- The ground

bool CarPhWheel::FollowBodyAndAskForRay(float dist_to_cam, bool may_cast) {
  // The pose is needed even by a wheel that casts no ray, since `Calculate` builds on it.
  FollowBody();
  if (!is_enable) {
    contactInfo.Reset();
    return false;
  }
  if (!may_cast) return false;
  if (!NeedsRay(dist_to_cam)) {
    ++skip_ray_cast_count;
    return false;
  }
  return true;
}

Bounds CarPhWheel::RayReach() const {
  const Ray ray = GroundRay();
  const Vec3 end = ray.At(RayLength());
  return {Min(ray.origin, end), Max(ray.origin, end)};
}

void CarPhWheel::DoPhysicsRayCast(const physics::RayGroup& ground) {
  skip_ray_cast_count = 0;
  // This is still the mount, as `RayCast` moves `pos_WS` down to the wheel's centre only later.
  // `NeedsRay` compares mount with mount.
  lastRayCastPos = pos_WS;
  // The ray looks one travel further than the wheel can reach. With a radius of 0.32 m and a
  // travel of 0.14 m it spans 0.92 m, while the hanging tyre ends at 0.78 m; `RayCast` drops the
  // contacts in between.
  const float reach = RayLength();
  const Ray ray = GroundRay();
  if (hPhysics::RaycastWheel(ground, ray.origin, ray.direction, hit, reach)) {
    contactInfo.SetHit(hit);
    mContactPointWs = hit.point;
    mContactNormalWs = hit.normal;
    planeContact = Plane::Through(hit.point, hit.normal);
  } else {
    contactInfo.Reset();
    // In the air the contact point hangs at the ray's end, and the anchor follows it, so that a
    // landing does not start with a long stretch.
    mContactPointWs = pos_WS + mSuspensionDir * reach;
  }
}

void CarPhWheel::FollowBody() {
  const CarPh& car = *car_ph;
  pos_WS = car.body_pos + car.body_rot * create_pos;
  local_rotation = is_steering ? create_rot * vcs_plus_stering : create_rot;
  word_rotation = car.body_rot * local_rotation;
  const Vec3 right = m_DirX(), up = m_DirY();
  mSuspensionDir = -up;
  m_RayCastXOffsetWS = right * (IsLeft ? width_mm : -width_mm);
  mPosWithOffsetWs = pos_WS - m_RayCastXOffsetWS / 2 + up * radius_with_tire_mm;
}

bool CarPhWheel::NeedsRay(float dist_to_cam) const {
  constexpr float kStanding = 0.05f;
  if (!contactInfo.isInContact) return true;
  const float moved = DistanceBetween(lastRayCastPos, pos_WS);
  const RayThrottle limit = ThrottleAt(dist_to_cam);
  // A car that has moved less than 5 cm keeps its plane however many steps go by. `ResetCacheData`
  // gets past both limits by putting the last position far away.
  return moved >= kStanding && (moved > limit.travel || skip_ray_cast_count > limit.steps);
}

void CarPhWheel::Calculate() {
  RayCast();
  UpdateTireFriction();
  CaclImpulce();
  // This comes last, so the steering takes effect when `FollowBody` next runs. The angles are
  // positive to the left, a turn about the up axis is positive to the right, hence the minus.
  vcs_plus_stering = Quat::AboutAxis(Vec3::kUp, -(car_ph->val_ang_vsc + car_ph->val_ang));
}

// ---- The spring

void CarPhWheel::RayCast() {
  if (contactInfo.isInContact) {
    GetContactPoint();
    m_suspensionLength = DistanceBetween(mPosWithOffsetWs, mContactPointWs) - 2 * radius_with_tire_mm;
    // Written as a negation so that a NaN length also counts as no contact.
    if (!(m_suspensionLength <= suspension_mm)) contactInfo.Reset();
  }
  if (!contactInfo.isInContact) m_suspensionLength = suspension_mm;
  pos_WS += mSuspensionDir * m_suspensionLength;
  UpdateSuspension();
  resultPosForView = create_pos - Vec3{0, m_suspensionLength, 0};
}

void CarPhWheel::GetContactPoint() {
  constexpr float kSteepestGround = 0.3f;  // As a cosine.
  // Crossing the plane anew in each step lets an old hit serve a moving wheel.
  const std::optional<float> depth = planeContact.Hit({mPosWithOffsetWs, mSuspensionDir});
  if (depth && Dot(-mSuspensionDir, mContactNormalWs) > kSteepestGround) {
    mContactPointWs = mPosWithOffsetWs + mSuspensionDir * *depth;
  } else {
    mContactPointWs += m_RayCastXOffsetWS;
  }
}

void CarPhWheel::UpdateSuspension() {
  m_SuspensionForce = 0;
  if (!contactInfo.isInContact) return;

  constexpr float kStrongestSpring = 0.35f;
  constexpr float kBottomedOut = 0.98f;
  const float compression = 1 - m_suspensionLength / suspension_mm;
  const float extension = m_suspensionLength - std::exchange(m_suspensionLengthLast, m_suspensionLength);
  // Damping grows from 1 to 1.5 times with compression, and by half again near the stop. At 0.07 m
  // of 0.14 m the default spring gives 0.5 * 0.115 = 0.0575, and lengthening by 1 mm in the step
  // takes off about 0.005.
  const float damping = damper * (0.5f * compression + 1) * (compression > kBottomedOut ? 1.5f : 1);
  // The lower bound keeps the damper from pulling the car down to the ground.
  float force = Clamp(compression * stiffness - extension * damping * 30, 0, kStrongestSpring);

  // The spring alone could not catch a hard landing.
  constexpr float kHardLanding = 3;
  const float closing = -Dot(car_ph->body_rot * Vec3::kUp, car_ph->GetBodyVelocityAtPointW(mContactPointWs));
  // Replaces the spring's force instead of adding to it. At 3 m/s it gives 0.345, close to the
  // spring's cap of 0.35, so there is hardly a jump; at 10 m/s it gives 1.5.
  if (closing > kHardLanding) force = closing * (closing * 0.005f + 0.1f);

  if (force > 0) {
    m_SuspensionForce = force;
  } else {
    contactInfo.Reset();
  }
}

// ---- The tyre

void CarPhWheel::UpdateTireFriction() {
  constexpr float kRollingResistance = 0.001f;
  constexpr float kHandbrake = 0.1f;
  if (std::exchange(wasMovedNeedResetForces, false)) mContactPointWs_last = mContactPointWs;
  // How far the contact has left its anchor, in the wheel's frame; the tyre pulls the other way.
  const Vec3 offset = word_rotation.Inverse() * (mContactPointWs - mContactPointWs_last);

  const bool handbrake = IsBack && car_ph->user_input.v_hadbreak > 0;
  float brake = kRollingResistance + (handbrake ? kHandbrake : 0) + car_ph->val_break * 0.5f;
  float rolling = 0;
  Vec3 force = -offset;
  // The ground's pull uses up the brake first, and only the rest can hold back the engine.
  const float ground = GetGroundForce(brake, force, rolling);
  const float drive = GetEngineForce(brake);
  // Limits the sideways and lengthwise force together. It also sets anew the `m_frictionSlip` that
  // `SavePosVithOffset` reads next.
  force = CalculateFriction({force.x, 0, ground + drive});

  SavePosVithOffset(offset, force, rolling);
  rot_speed = (drive - rolling) / (2 * kPi * radius_with_tire_mm);
  force = {DamperFriction(force.x, last_offset.x), 0, DamperFriction(force.z, last_offset.z)};
  tire_friction = contactInfo.isInContact ? word_rotation * force : Vec3::kZero;
}

Vec3 CarPhWheel::CalculateFriction(Vec3 force) {
  constexpr float kDefaultGrip = 0.8f;
  force.y = 0;
  velocity_squared = force.LengthSquared();
  friction_curve = std::sqrt(velocity_squared);
  const PhysicMaterialData* surface = contactInfo.phMatData();
  const float grip = surface ? surface->wheel.Friction.Evaluate(friction_curve) : kDefaultGrip;
  const float limit = grip * m_SuspensionForce * friction * 0.5f;
  // If 0.2 is asked and the limit is 0.05, a quarter is held and the slip is 0.75. The division is
  // only reached when `friction_curve` is above 0.
  const float held = friction_curve > limit ? limit / friction_curve : 1;
  m_frictionSlip = 1 - held;
  return force * held;
}

float CarPhWheel::GetGroundForce(float& brake, Vec3 force, float& rolling) {
  const float along = CalculateFriction(force).z;
  const float pull = std::abs(along);
  if (pull == 0) return 0;
  // A car that holds itself must lock its wheels, or it would roll off any slope with its driver in it.
  constexpr float kStanding = 2 / kMpsToKmh;
  const bool anti_lock =
      car_ph->use_break_abs && car_ph->user_input.v_hadbreak < 0.01f && std::abs(car_ph->speed) > kStanding;
  // With a pull of 0.1 and a brake of 0.4, the brake falls to 0.02, so the wheel keeps rolling
  // through the branch below. The handbrake turns this off for the front wheels too.
  if (anti_lock && brake > pull) brake = pull * 0.2f;

  // The wheel rolls and passes on only the brake's share: a pull of 0.2 against a brake of 0.05
  // returns a quarter of `force.z`. A stronger brake locks the wheel, which then passes on all of
  // it.
  if (pull > brake) {
    rolling = along;
    return force.z * std::exchange(brake, 0) / pull;
  }
  if (pull == brake) return 0;
  brake -= pull;
  return force.z;
}

float CarPhWheel::GetEngineForce(float& brake) const {
  constexpr float kFullDrive = 0.035f * 4;
  const float drive = is_leading ? car_ph->val_up * kFullDrive * car_ph->leadingWheelsMul : 0;
  // The brake can cancel the drive but not reverse it: 0.14 against 0.04 leaves 0.1, against 0.2
  // leaves 0.
  const float held_back = Min(brake, std::abs(drive));
  brake -= held_back;
  return drive - Sign(drive) * held_back;
}

void CarPhWheel::SavePosVithOffset(Vec3 offset, Vec3 force, float& rolling) {
  const ParamCar::AntySlide& anti_slide = car_ph->paramCar->antySlide;
  if (!contactInfo.isInContact || !anti_slide.is_enabled) {
    mContactPointWs_last = mContactPointWs;
    return;
  }
  // The anchor stays put while the offset is inside this zone, so the force lasts into the next
  // step. With full grip and little force each axis gets half of 0.023 m: an offset of 0.03 m
  // moves the anchor 0.0185 m.
  const float stretch = anti_slide.dist_cm * 0.01f * (1 - m_frictionSlip);
  const float across = std::abs(force.x) + 1e-4f, along = std::abs(force.z) + 1e-4f;
  const float share = across + along < 0.1f ? 0.5f : Min(across, along) / Max(across, along);
  const float zone_x = Sign(offset.x) * stretch * share;
  const float zone_z = Sign(offset.z) * stretch * (1 - share);
  // Rolling has the opposite sign to the offset, and `DontSlide` needs a zone of the same sign as
  // its value.
  rolling = DontSlide(rolling, -zone_z);
  mContactPointWs_last += word_rotation * Vec3{DontSlide(offset.x, zone_x), offset.y, DontSlide(offset.z, zone_z)};
}

// ---- The body

void CarPhWheel::CaclImpulce() {
  const CarPh& car = *car_ph;
  isNeedApplyImpulce = contactInfo.isInContact;
  if (isNeedApplyImpulce) {
    // At 60 steps a second, 1 m/s in a step takes 60 times the mass: 75000 N for 1250 kg.
    const float newtons = 60 * car.body_mass;
    result_impulce =
        car.body_rot_inv * ((mContactNormalWs * (m_SuspensionForce / 2) + tire_friction.WithY(0)) * newtons);
    force_local_point = car.body_rot_inv * (mContactPointWs - car.body_pos);
  }

  constexpr float kFastestSpin = 0.113f;  // Any faster, and the spokes would seem to turn backwards.
  rotate += Clamp(rot_speed, -kFastestSpin, kFastestSpin);
  // The negated test also clears a NaN, which would otherwise stay in the sum for good.
  if (!(std::abs(rotate) <= 1000) || car.in_menu) rotate = 0;
}

void CarPhWheel::ApplyImpulses(const Control& control) {
  if (!isNeedApplyImpulce) return;
  car_ph->body->AddForceAt(control.body_rot * result_impulce, control.locaToGlobal(force_local_point));
}

}  // namespace kestro
