#pragma once

#include "engine/physics/Contact.h"

namespace kestro {
class Control;
}

/// Rigid bodies and their contacts. "Local" is in the body's own axes.
namespace kestro::nHelp {

/// The strongest point of a contact.
struct Impact {
  float impulce = 0;  ///< A fifth of the lighter body's momentum along the normal; 0 when there is no point.
  ContactPoint point;

  /// The actor on the other collider's own object.
  Ref<Control> TryFindControl() const;
};
Impact GetMaxImpact(const Contact& coll);

/// Stops the body.
void ResetForces(RigidBody& b);
Vec3 GetLocalVeloctiy(const RigidBody& b);
Vec3 GetLocalAnglarVeloctiy(const RigidBody& b);
void SetLocalVelocity(RigidBody& b, Vec3 set);
void SetLocalAngularVelocity(RigidBody& b, Vec3 set);

}  // namespace kestro::nHelp
