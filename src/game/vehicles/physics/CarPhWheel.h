#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/vehicles/surfaces/ContactInfo.h"

namespace kestro {

class CarPh;
class Control;
class ParamWheel;

/// One wheel of the vehicle model: a ray, a spring, and a tyre that pulls its contact back towards an anchor on the
/// ground. Its object's local position is the wheel's centre at full compression.
///
/// Forces are in a unit of their own until `CaclImpulce` scales them: 1 changes the car's speed by 1 m/s in a step.
///
/// Every step reads and writes nearly all of a wheel, so it starts on a cache line of its own, with what only the
/// template and `Init` read at the two ends.
class alignas(64) CarPhWheel : public Component {
 public:
  // Set by the template.
  Ref<ParamWheel> wheelParams;  ///< The body's when unset.
  bool is_steering = false;
  bool is_enable = true;  ///< Without this the wheel never touches the ground.

  // Fixed by `Init`. The lengths are metres, whatever their names say.
  Ref<CarPh> car_ph;
  bool is_leading = false;  ///< Driven.
  bool IsLeft = false, IsBack = false;
  Vec3 create_pos;  ///< The mount, in the car's frame.
  Quat create_rot;
  float radius_mm = 0;
  float radius_with_tire_mm = 0;  ///< The radius, but never 0.
  float width_mm = 0;
  float suspension_mm = 0;  ///< The travel.
  // Those of `wheelParams`, kept here since every step reads them.
  float stiffness = 0;
  float damper = 0;
  float friction = 0;

  // The pose of the last full step, in world space unless said otherwise.
  Vec3 pos_WS;  ///< The mount; the wheel's centre once the suspension is known.
  Quat word_rotation;
  Quat local_rotation;
  Quat vcs_plus_stering;    ///< The steering for the next full step.
  Vec3 mPosWithOffsetWs;    ///< The top of the tyre's outer edge, at full compression.
  Vec3 m_RayCastXOffsetWS;  ///< From there to the inner edge, where the ray starts.
  Vec3 mSuspensionDir;      ///< Down.
  /// The wheel's right and up, worked out when asked: kept, they would take a step's wheel over one more cache line.
  Vec3 m_DirX() const { return word_rotation * Vec3::kRight; }
  Vec3 m_DirY() const { return word_rotation * Vec3::kUp; }
  Vec3 resultPosForView;  ///< The centre, in the car's frame.
  float rotate = 0;       ///< The spin (turns).
  float rot_speed = 0;    ///< Turns in a step.

  // The ground.
  ContactInfo contactInfo;
  Plane planeContact;  ///< Stands in for the ground between rays.
  Vec3 lastRayCastPos;
  int skip_ray_cast_count = 0;
  Vec3 mContactPointWs, mContactNormalWs;

  // The spring.
  float m_suspensionLength = 0;  ///< 0 at full compression (m).
  float m_suspensionLengthLast = 0;
  float m_SuspensionForce = 0;

  // The tyre.
  Vec3 mContactPointWs_last;            ///< The anchor.
  bool wasMovedNeedResetForces = true;  ///< The anchor is to start again from the next contact.
  Vec3 tire_friction;                   ///< Its force.
  Vec3 last_offset;                     ///< The force of the step before, undamped and in the wheel's frame.
  float friction_curve = 0;             ///< The force that was asked of it.
  float velocity_squared = 0;           ///< The square of that.
  float m_frictionSlip = 0;             ///< 0 while it grips, towards 1 as it slides.

  // What the second phase applies, in the body's frame.
  bool isNeedApplyImpulce = false;
  Vec3 result_impulce;  ///< N.
  Vec3 force_local_point;

  /// The last ray's hit. Only a step that casts a ray reads it, so it lies apart from what every step reads.
  RayHit hit;

  // Set by the template; the wheel keeps them in metres.
  float Radius_cm = 32;
  float Width_cm = 29;

  void Init(CarPh& setCar);
  /// Scales the object, whose mesh has a radius and a width of 1/3 m.
  void UpViewRad();
  /// Takes the body's new pose, and says whether the wheel would cast a ray for the ground now. Without `may_cast` it
  /// keeps to the ground that its last ray found.
  bool FollowBodyAndAskForRay(float dist_to_cam, bool may_cast = true);
  /// The box that the ray spans.
  Bounds RayReach() const;
  /// Finds the ground with the car's group of rays, whose region holds `RayReach`.
  void DoPhysicsRayCast(const physics::RayGroup& ground);
  void Calculate();
  void ApplyImpulses(const Control& control);
  Quat GetFinalRotForView() const { return local_rotation * Quat::AboutAxis(Vec3::kRight, rotate * 360); }
  /// Makes the next full step cast a ray.
  void ResetCacheData() { lastRayCastPos = {0, -99999, 0}; }
  void WasMovedResetForces();
  void SetVisible(bool visible) { SetEnabled(visible); }

 private:
  void FollowBody();
  Ray GroundRay() const { return {mPosWithOffsetWs + m_RayCastXOffsetWS, mSuspensionDir}; }
  float RayLength() const { return 2 * (radius_with_tire_mm + suspension_mm); }
  bool NeedsRay(float dist_to_cam) const;
  void RayCast();
  void GetContactPoint();
  void UpdateSuspension();
  void UpdateTireFriction();
  Vec3 CalculateFriction(Vec3 force);
  /// Both use up `brake`.
  float GetGroundForce(float& brake, Vec3 force, float& rolling);
  float GetEngineForce(float& brake) const;
  void SavePosVithOffset(Vec3 offset, Vec3 force, float& rolling);
  void CaclImpulce();
};

}  // namespace kestro
