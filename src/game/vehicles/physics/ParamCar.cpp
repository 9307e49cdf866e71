/*
 * Changes the car's working velocities between reading them and writing them back. The aids run in
 * turn on local copies in the body's frame, so each sees what the one before it changed, and the
 * engine comes last. Stability control leaves the velocities alone and sets `val_ang_vsc`, which
 * the wheels add to their steering.
 */
#include "game/vehicles/physics/ParamCar.h"

#include "game/core/math/nuBase.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"

namespace kestro {

void ParamCar::UpdateCarPh(bool with_engine) {
  CarPh& car = *ph_car;
  Vec3 angular = car.body_angular();
  Vec3 linear = car.body_linear();
  // Set before the aids run, since the yaw block reads it.
  car.speed = linear.z;

  vsc.Update(car, angular, linear);
  yaw_control.Update(car, angular);
  rolling.Update(car, angular, linear);
  linear.z += car.user_input.v_add_fake_speed_z;
  if (with_engine) car.engine->ManualFixedUpdate(linear);

  car.SetBodyAngular(angular);
  car.SetBodyLinear(linear);
}

void ParamCar::CarSettingVSC::Update(CarPh& car, Vec3 angular, Vec3 linear) {
  if (!enabled) {
    car.val_ang_vsc = 0;
    return;
  }
  constexpr float kLeastGain = 8;
  constexpr float kSteeringIn = 0.5f;  // A driver who steers further into the turn wants the slide (degrees).
  // Grows with speed: 20 at 10 m/s, and the default cap of 30 from 15 m/s. Below 4 m/s the gain
  // stays under `kLeastGain` and the target is 0.
  const float gain = Min(std::abs(linear.z * 2), val);
  const float side = Sign(angular.y);
  const bool slides_out = linear.x * side < 0 && car.val_ang * side > -kSteeringIn;
  // A gain of 30 at 0.5 rad/s asks for 15 - 2.2 = 12.8 degrees against the turn.
  const float target = gain > kLeastGain && slides_out ? side * Max(gain * std::abs(angular.y) - dead_zone, 0) : 0;
  result_vcs = car.val_ang_vsc = Clamp(nuBase::FloatStep(car.val_ang_vsc, target, 0.7f, 0.007f), -max_ange, max_ange);
}

void ParamCar::YawControl::Update(const CarPh& car, Vec3& angular) {
  if (enabled && std::abs(angular.y) >= std::abs(last_angular_yaw)) {
    diff_speeds = std::abs(angular.y);
    angular.y = nuBase::FloatStep(last_angular_yaw, angular.y, damping_by_diff.Evaluate(diff_speeds));
  } else if (enabled && std::abs(car.user_input.v_left) < 0.001f) {
    angular.y *= 1 - damping;
  }
  // Keeps the limited value, so the next step's growth is measured from what the car was given,
  // before any block below.
  last_angular_yaw = angular.y;
  if (after_up) UpdateAfterUp(car, angular);
}

void ParamCar::YawControl::UpdateAfterUp(const CarPh& car, Vec3& angular) {
  const CarPh::UserInput& wishes = car.user_input;
  const auto is_recent = [&](float time) { return nTime::GameThisFrame - time < damping_time; };
  if (std::abs(wishes.v_left) > 0.1f) {
    const bool left = wishes.v_left > 0;
    (left ? last_left_time : last_right_time) = nTime::GameThisFrame;
    // Steering to one side is left free unless the other side was steered within `damping_time`.
    if (!is_recent(left ? last_right_time : last_left_time)) {
      block_yaw = 0;
      return;
    }
  }

  const bool swerving = is_recent(last_left_time) || is_recent(last_right_time);
  // From 0 at 20 m/s the first step blocks 0.4 * 0.03 = 0.012 of the yaw. Without a swerve the
  // block loses a tenth in each step.
  block_yaw = swerving ? Min(yaw_cof * (block_yaw + std::abs(car.speed) * 0.001f + 0.01f), 1) : block_yaw * 0.9f;
  if (wishes.v_hadbreak >= 0.01f || block_yaw <= 1e-5f || wishes.is_bot_collision_with_some_car) block_yaw = 0;
  angular.y *= 1 - block_yaw;
}

void ParamCar::Rolling::Update(const CarPh& car, Vec3& angular, Vec3 linear) {
  result_val = 0;
  const bool on_right = car.left_col == 0 && car.right_col >= 2;
  const bool on_left = car.right_col == 0 && car.left_col >= 2;
  if (!enabled || !(on_right || on_left)) return;
  rolling = std::abs(angular.z);
  if (rolling > skipIfRolligOver) return;
  // On the right wheels, a roll of 0.2 rad/s and a sideways speed of 4 m/s give 0.07 * 1.2 =
  // 0.084.
  result_val = on_right ? (rolling * 0.1f + 0.05f) * (std::abs(linear.x) * 0.05f + 1) : -1;
  angular.z += result_val;
}

}  // namespace kestro
