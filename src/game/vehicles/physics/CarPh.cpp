#include "game/vehicles/physics/CarPh.h"

#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/physics/ParamCar.h"
#include "game/vehicles/wheels/CarWheel.h"

namespace kestro {
namespace {

/// `part` itself when it belongs to the car; of a shared template, a copy that moves with the body.
template <class T>
Ref<T> OwnCopy(T& part, SceneObject& body) {
  if (!part.Object().IsTemplate()) return part;
  const Ref<T> copy = CloneWithObject(part, &body);
  copy->Object().SetName(part.Name());
  nHelp::ResetLocal(copy->Object());
  return copy;
}

}  // namespace

void CarPh::UserInput::PlayerExit() { *this = {.v_left = v_left, .v_hadbreak = 1, .wasBreak = wasBreak}; }

void CarPh::UserInput::UpLightBreak(CarLights* lights) {
  const bool braking = v_break > 0.1f || v_hadbreak > 0.1f;
  if (std::exchange(wasBreak, braking) != braking && lights) lights->UpdateManual(braking);
}

void CarPh::Init(CarControl& setCar, const std::vector<Ref<CarWheel>>& setWheels) {
  car = setCar;
  body = setCar.body;
  body->SetSleepsByItself(false);
  body_mass = body->Mass();
  wheels.clear();
  for (const Ref<CarWheel>& wheel : setWheels) wheels.push_back(wheel->ph_wheel);
  if (wheels.size() > kMostWheels) throw std::length_error(Format("{} has more than {} wheels", Name(), kMostWheels));
  const auto driven = std::ranges::count_if(wheels, [](const Ref<CarPhWheel>& wheel) { return wheel->is_leading; });
  leadingWheelsMul = 1 / static_cast<float>(driven);

  paramCar = paramCar ? OwnCopy(*paramCar, Object()) : Object().GetOrAdd<ParamCar>();
  paramCar->ph_car = this;
  if (!engine && CarData::me) engine = CarData::me->DefEngine;
  engine = engine ? OwnCopy(*engine, Object()) : Object().Add<CarEngine>();
  engine->Init(*this);
}

// A far car's wheels keep to the ground that their last rays found, and its engine to its last pull; its tyres and
// its aids work every step all the same. With its tyre forces held between full steps it would take a bend by as
// little as a fifth of a near car's turn, wide across the lanes beside it.
void CarPh::UpdateStep1(bool needSkip) {
  if (to_point.enabled && std::abs(user_input.v_left) < 0.001f) ApplyToPointWheelRot();
  UpdateAng();

  const nTime::Watch watch = nTime::CurProfiler();
  CopyBodyState();
  FindGround(!needSkip);
  CalculateWheels();
  if (!needSkip) fake_impulce_mask = Min(fake_impulce_mask + 0.03f, 1);
  paramCar->UpdateCarPh(!needSkip);
  Statistics::up_ph_time2 += watch.Ms();
}

// The wheels that want a ray cast them as one group, which searches the broad phase once for the whole car.
void CarPh::FindGround(bool may_cast) {
  uint64_t casting = 0;  // A bit for each wheel.
  Bounds region = Bounds::Empty();
  for (size_t i = 0; i < wheels.size(); ++i) {
    CarPhWheel& wheel = *wheels[i];
    if (!wheel.FollowBodyAndAskForRay(distToCam, may_cast)) continue;
    region.Include(wheel.RayReach());
    casting |= uint64_t{1} << i;
  }
  if (casting == 0) return;
  const physics::RayGroup ground(region, hPhysics::WheelRayFilter(*body));
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (casting & uint64_t{1} << i) wheels[i]->DoPhysicsRayCast(ground);
  }
}

void CarPh::CopyBodyState() {
  const CarControl& cached = *car;
  body_pos = cached.body_pos;
  body_rot = cached.body_rot;
  body_rot_inv = cached.body_rot_inv;
  body_linearW = cached.body_linearW;
  body_angularW = cached.body_angularW;
  distToCam = cached.distToCam;
}

void CarPh::CalculateWheels() {
  val_ang = ang;
  left_col = right_col = 0;
  for (const Ref<CarPhWheel>& wheel : wheels) {
    wheel->Calculate();
    if (wheel->contactInfo.isInContact) ++(wheel->IsLeft ? left_col : right_col);
  }
  num_wheel_contacts = left_col + right_col;
  is_fly = num_wheel_contacts == 0;
}

void CarPh::ApplyToPointWheelRot() {
  const Vec2 heading = (body_rot * Vec3::kForward).XZ().Normalized();
  const Vec2 target = (to_point.point - body_pos).XZ().Normalized();
  const float angle = Clamp(std::acos(Clamp(Dot(heading, target), -1, 1)), 0.02f, 1);
  if (!(angle >= to_point.ange_dead_zone)) {
    user_input.v_left = 0;
  } else {
    user_input.v_left = Cross(heading, target) > 0 ? angle : -angle;
  }
}

void CarPh::UpdateAng() {
  constexpr float kFullLock = 40;
  constexpr float kCrossingDecay = 0.85f;
  constexpr float kCentringDecay = 0.75f;
  ang_max = Max(45 - 0.5f * std::abs(speed), 0);
  const float rate = Max(1.2f - std::abs(speed * 0.025f), 0.4f) * 0.85f;
  const float target = user_input.v_left * kFullLock;

  if (target == 0) {
    ang *= kCentringDecay;
  } else {
    // Towards the target's side the wheels turn slowly; a smaller input takes effect at once.
    const float side = Sign(target);
    if (ang * side < 0) ang *= kCrossingDecay;
    ang = side * Min(ang * side + rate, target * side);
  }
  ang = Clamp(ang, -ang_max, ang_max);
  if (std::abs(ang) < 0.01f) ang = 0;
}

void CarPh::UpdateStep2(Control& control) {
  if (!control.isBodySleep) {
    body->SetVelocity(control.body_linearW = body_linearW);
    body->SetAngularVelocity(control.body_angularW = body_angularW);
    for (const Ref<CarPhWheel>& wheel : wheels) wheel->ApplyImpulses(control);
  }
  engine->UpdateSound();
}

void CarPh::WasMovedResetForces() {
  for (const Ref<CarPhWheel>& wheel : wheels) wheel->WasMovedResetForces();
  CopyBodyState();
}

void CarPh::WhenContactBegins(const Contact& contact) { car->TakeCollision(contact, true); }
void CarPh::WhenContactStays(const Contact& contact) { car->TakeCollision(contact, false); }

}  // namespace kestro
