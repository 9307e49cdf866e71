#pragma once

#include <memory>
#include <optional>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

namespace physics {
class BodyState;
}

/// Lets the simulation move its object, with the colliders on and below it. The body's position is its object's, not
/// its centre of mass. Writing the object's transform teleports the body and wakes it; deactivating it stops it.
class RigidBody : public Component {
 public:
  /// What a copy of the body inherits.
  struct Properties {
    float mass = 1;                      ///< kg.
    float drag = 0;                      ///< Share of the velocity lost (1/s).
    float angular_drag = 0.05f;          ///< 1/s.
    std::optional<Vec3> center_of_mass;  ///< In the body's frame; else it follows from the solid colliders.
    std::optional<Vec3> inertia;         ///< About the body's axes (kg m²); else it follows from them too.
    bool kinematic = false;              ///< Only its transform moves it, and nothing stops it.
    bool uses_gravity = true;
    bool rotation_locked = false;  ///< Contacts and torques do not turn it.
    bool collides = true;          ///< Without this its colliders meet nothing, and no query finds them.
    bool sleeps_by_itself = true;  ///< After lying still for a while. Without this only `Sleep` does it.
  };

  RigidBody();
  /// `object.Add<RigidBody>(RigidBody::Properties{.mass = 70, .rotation_locked = true})`
  explicit RigidBody(const Properties& properties);
  RigidBody(const RigidBody& original);
  ~RigidBody() override;

  const Properties& GetProperties() const { return properties_; }
  void SetProperties(const Properties& properties);
  float Mass() const { return properties_.mass; }
  void SetMass(float kilograms);
  void SetDrag(float drag, float angular_drag);
  Vec3 CenterOfMass() const;
  Vec3 WorldCenterOfMass() const;
  void SetCenterOfMass(Vec3 local);
  void SetInertia(Vec3 inertia);
  bool IsKinematic() const { return properties_.kinematic; }
  /// A body that becomes kinematic loses its velocity.
  void SetKinematic(bool kinematic);
  void SetUsesGravity(bool uses_gravity);
  bool Collides() const { return properties_.collides; }
  void SetCollides(bool collides);
  void SetSleepsByItself(bool sleeps);

  Vec3 Position() const;
  Quat Rotation() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  /// Like `SetPose`, but for the next step a kinematic body has the speed of this move, and so shoves what it touches.
  void MoveTo(Vec3 position, Quat rotation);

  // A kinematic body ignores velocities, forces and impulses. Any other is woken by those that are not zero.
  // All vectors are in world space, and one that is not finite is ignored.

  /// Of the centre of mass (m/s).
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// rad/s.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 point) const;

  /// A force (N) or torque acts in the next physics step only. Those added during a pause are dropped.
  void AddForce(Vec3 force);
  void AddForceAt(Vec3 force, Vec3 point);
  void AddTorque(Vec3 torque);
  /// Pushes the body's nearest point away from `center` with a force that falls linearly to 0 at `radius`. The push
  /// seems to come from `lift` metres further down.
  void AddBlastForce(float force, Vec3 center, float radius, float lift = 0);
  /// An impulse (N s) changes the velocity at once.
  void AddImpulse(Vec3 impulse);
  void AddImpulseAt(Vec3 impulse, Vec3 point);
  void AddAngularImpulse(Vec3 impulse);

  bool IsSleeping() const;
  /// Stops the body until something touches, pushes or moves it.
  void Sleep();
  void Wake();

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenMoved() override;
  void WhenReparented() override;

  /// The simulation's side of the body, for the physics folder only.
  physics::BodyState& State() const;

 private:
  void Change(auto Properties::*property, auto value);

  Properties properties_;
  mutable std::unique_ptr<physics::BodyState> state_;  ///< Made on first use.
};

}  // namespace kestro
