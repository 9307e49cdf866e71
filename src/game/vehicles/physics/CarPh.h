#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/actors/input/InputBut.h"

namespace kestro {

class CarControl;
class CarEngine;
class CarLights;
class CarPhWheel;
class CarWheel;
class Control;
class ParamCar;

inline constexpr float kMpsToKmh = 3.6f;

/// The vehicle model, on the car's rigid body. A step has two phases: the first works out the wheels' forces and lets
/// aids and engine change a working copy of the velocities, the second hands both to the body.
class CarPh : public Component {
 public:
  /// What the driver asks for.
  struct UserInput {
    float v_up = 0;                ///< Throttle, 0..1.
    float v_left = 0;              ///< Steering, -1..1, positive to the left.
    float v_break = 0;             ///< Brake, 0..1.
    float v_hadbreak = 0;          ///< Handbrake, 0 or 1.
    float v_azot_mul = 1;          ///< The nitro's factor on the throttle.
    float v_add_fake_speed_z = 0;  ///< Added to a bot's speed in each full step (m/s).
    bool is_bot_collision_with_some_car = false;
    bool wasBreak = false;  ///< What the lamps were last told.

    /// Lets go of the pedals and pulls the handbrake.
    void PlayerExit();
    void UpLightBreak(CarLights* lights);
  };

  /// One bit a wheel marks those that cast a ray in a step.
  static constexpr size_t kMostWheels = 64;

  /// A saloon's rigid body. The inertia is well above a plain box's, with which a car whose full physics runs only
  /// every fifth step would rock for ever.
  static constexpr RigidBody::Properties kSaloonBody = {
      .mass = 1250, .center_of_mass = Vec3{0, -0.2f, 0}, .inertia = Vec3{3300, 3500, 770}, .sleeps_by_itself = false};

  // Set by the template. Either may be a template itself, which is then copied.
  Ref<ParamCar> paramCar;  ///< The default aids when unset.
  Ref<CarEngine> engine;   ///< `CarData::DefEngine` when unset.
  bool use_break_abs = true;

  Ref<CarControl> car;
  Ref<RigidBody> body;
  std::vector<Ref<CarPhWheel>> wheels;  ///< In the order of the car's visual wheels.
  float body_mass = 0;                  ///< kg.
  float leadingWheelsMul = 1;           ///< Each driven wheel's share of the drive.
  bool in_menu = false;                 ///< The wheels do not spin.

  InputBut::Move2Point to_point;  ///< What to steer at while the driver does not steer.
  UserInput user_input;

  // The working copy of the body's state, in world space.
  Vec3 body_pos;
  Quat body_rot, body_rot_inv;
  Vec3 body_linearW, body_angularW;
  float distToCam = 0;

  float ang = 0;          ///< The steering angle, positive to the left (degrees).
  float ang_max = 0;      ///< Its limit at this speed.
  float val_ang = 0;      ///< `ang` as of the last full step.
  float val_ang_vsc = 0;  ///< The stability control's counter-steer (degrees).
  float val_up = 0;       ///< The engine's drive; negative backwards.
  float val_break = 0;    ///< The service brake.
  float speed = 0;        ///< Forwards (m/s).
  bool is_fly = false;    ///< No wheel touches the ground.
  int num_wheel_contacts = 0;
  int left_col = 0, right_col = 0;  ///< Wheels on the ground, by side.
  float fake_impulce_mask = 0;      ///< Rises to 1 over the first full steps.
  float cam_jolt = 0;               ///< Camera shake that is still to be handed over.

  // The working velocities in the body's frame.
  Vec3 body_linear() const { return body_rot_inv * body_linearW; }
  void SetBodyLinear(Vec3 value) { body_linearW = body_rot * value; }
  Vec3 body_angular() const { return body_rot_inv * body_angularW; }
  void SetBodyAngular(Vec3 value) { body_angularW = body_rot * value; }
  Vec3 GetBodyVelocityAtPointW(Vec3 worldpos) const { return body_linearW + Cross(body_angularW, worldpos - body_pos); }
  /// The steering angle as a share of its limit.
  float GetAngeAlpha() const { return ang_max > 0 ? ang / ang_max : 0; }
  float GetCamJolt() { return std::exchange(cam_jolt, 0); }

  void Init(CarControl& setCar, const std::vector<Ref<CarWheel>>& setWheels);
  /// With `needSkip` it casts no wheel ray and leaves the engine as it was.
  void UpdateStep1(bool needSkip);
  void UpdateStep2(Control& control);
  /// Forgets the motion from before the car was placed.
  void WasMovedResetForces();
  void ApplyToPointWheelRot();
  void UpdateAng();

  void WhenContactBegins(const Contact& contact) override;
  void WhenContactStays(const Contact& contact) override;
  void WhenDisabled() override { user_input.PlayerExit(); }

 private:
  void CopyBodyState();
  /// Moves the wheels with the body, and casts the rays that are due unless `may_cast` is false.
  void FindGround(bool may_cast);
  void CalculateWheels();
};

}  // namespace kestro
