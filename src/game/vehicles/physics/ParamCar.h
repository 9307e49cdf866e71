#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kestro {

class CarPh;

/// The handling aids. They change the working velocities, in the body's frame, once in each full step.
class ParamCar : public Component {
 public:
  /// Lets a tyre stretch a little before its anchor follows, so that a standing car holds on a slope.
  struct AntySlide {
    bool is_enabled = true;
    float dist_cm = 2.3f;
  };

  /// Stability control: counter-steers while the tail slides out.
  struct CarSettingVSC {
    bool enabled = true;
    float val = 30;          ///< The most counter-steer for 1 rad/s of yaw (degrees).
    float max_ange = 45;     ///< Degrees.
    float dead_zone = 2.2f;  ///< Degrees.
    float result_vcs = 0;    ///< The last output.

    void Update(CarPh& car, Vec3 angular, Vec3 linear);
  };

  /// Limits how fast a spin can grow, and calms it when the driver lets go.
  struct YawControl {
    bool enabled = true;
    bool after_up = false;  ///< Also blocks the yaw when the steering is thrown from side to side.
    float damping = 0.02f;  ///< The share of the yaw speed lost in a step without steering.
    /// The most that the yaw speed may grow in a step, by yaw speed (rad/s).
    Curve damping_by_diff = {{-0.003818795f, 1.007851f, -2.628527f, -2.628527f},
                             {0.1939121f, 0.432912f, -1.660132f, -1.660132f},
                             {1.070631f, 0.03269015f, -0.08073059f, -0.08073059f}};
    float yaw_cof = 0.4f;      ///< How fast `block_yaw` grows.
    float damping_time = 400;  ///< How soon the other side must follow (ms).

    float diff_speeds = 0;  ///< The yaw speed last asked of the curve.
    float block_yaw = 0;    ///< 0..1.
    float last_left_time = 0, last_right_time = 0;
    float last_angular_yaw = 0;

    void Update(const CarPh& car, Vec3& angular);
    void UpdateAfterUp(const CarPh& car, Vec3& angular);
  };

  /// Pushes a car that is on two wheels back down.
  struct Rolling {
    bool enabled = true;
    float skipIfRolligOver = 0.8f;  ///< A faster roll is left alone (rad/s).
    float result_val = 0;           ///< The last correction (rad/s).
    float rolling = 0;              ///< The last roll speed.

    void Update(const CarPh& car, Vec3& angular, Vec3 linear);
  };

  AntySlide antySlide;
  CarSettingVSC vsc;
  YawControl yaw_control;
  Rolling rolling;
  Ref<CarPh> ph_car;

  /// Runs the aids, and then the engine unless it is to hold.
  void UpdateCarPh(bool with_engine = true);
};

}  // namespace kestro
