#pragma once

#include "game/vehicles/damage/CarDamage.h"

namespace kestro {

/// A hood or a door, with its origin at the car's. It hangs on two hinges: with one broken it swings about the other,
/// and with both it falls off.
class CarDetail : public FixIt, public CarDamage::IPoint {
 public:
  enum class Type { None, Hood };

  /// The swing about one axis.
  struct Axis {
    bool use = false;
    Vec2 ang_min_max;  ///< Degrees.
    Vec3 vel_of;       ///< How much each part of the car's velocity drives it; two of them for `Inertion`.
    float speed_mul = 1;
    float ang_add = 0;      ///< Added to the angle (degrees).
    bool Inertion = false;  ///< It swings like a pendulum; else it follows the velocity.

    float ang = 0;        ///< Degrees.
    float ang_speed = 0;  ///< Radians a step.
    float last_vel = 0;
    Vec3 last_vel3;

    /// Advances by a step. `vel` is the hinge's, and `def_dir` lies along the closed part, both in the car's frame.
    float GetAng(Vec3 vel, Vec3 def_dir);
    Vec2 GetCurVel(Vec3 change) const;
  };

  /// A hinge.
  struct Point {
    float power = 3000;        ///< The damage that it takes.
    Vec3 pos;                  ///< In the car's frame.
    Axis AxisX, AxisY, AxisZ;  ///< The swing while this is the hinge that holds.

    bool is_destroy = false;
    float destroy_val = 0;  ///< The damage so far.

    bool isRequaredFixedUpdate() const { return AxisX.use || AxisY.use || AxisZ.use; }
    void Demage(Vec3 local_pos, float value, CarDetail& detail);
  };

  /// A part that has come off. It lies about until the camera is far away.
  class DetachedDetailCar : public Component {
   public:
    int skipCount = 0;  ///< Frames until the next look at the camera.

    void Init(const SceneObject& from);
    void FrameStep() override;
  };

  Type type = Type::None;
  Point first;   ///< A door's hinge. Its `AxisY` is the opening: 0..60 on the left, -60..0 on the right.
  Point second;  ///< A door's latch.

  Ref<CarControl> car;
  Quat baseRot;
  bool isOnCar = true;

  /// Hinges that hold.
  int CountFixed() const { return !first.is_destroy + !second.is_destroy; }
  void ForceDetachFirst() { Break(first); }
  void ForceDetachSecond() { Break(second); }
  /// A door's opening angle (degrees).
  float GetYaw() const { return first.AxisY.ang; }
  void SetYaw(float set) { first.AxisY.ang = set; }
  void SetStateNormal() { Fix(false); }

  void Damage(Vec3 pos, Vec3 local_pos, Vec3 dir, float value, CarDamage::CarDamageType kind) override;
  void SetKilled() override;
  void CheckOnEnabled() override;
  void Fix(bool isNowAppear) override;
  void WhenCreated() override;
  void PhysicsStep() override;

 private:
  Point& Holding() { return first.is_destroy ? second : first; }
  void Break(Point& hinge);
  void DoGap();
  void Show(bool visible);
};

}  // namespace kestro
