#pragma once

#include <memory>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

class RigidBody;

namespace physics {
class JointState;
}

/// A ragdoll's joint: pins its object's origin to a parent body and limits how far its own body turns there. The two
/// bodies do not collide with each other.
class Joint : public Component {
 public:
  /// How far the body may turn from the bind pose about each axis (degrees), with the signs of `Quat::AboutAxis`.
  /// Equal limits lock an axis. Keep y within ±80; x and z may go to ±170.
  struct Limits {
    Vec3 low;
    Vec3 high;
    Quat axes;  ///< Turns the object's own axes into those that the limits are about.
  };

  Joint();
  Joint(const Joint& original);
  ~Joint() override;

  /// Takes the present pose of both objects as the bind pose, so call it while building the template.
  void Connect(RigidBody& parent, const Limits& limits);
  Ref<RigidBody> ParentBody() const { return parent_; }

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class physics::JointState;

  Ref<RigidBody> parent_;
  Limits limits_;
  Vec3 anchor_in_parent_;
  Quat axes_in_parent_;
  std::unique_ptr<physics::JointState> state_;  ///< While it is active and enabled.
};

}  // namespace kestro
