#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <optional>

#include "engine/physics/Joint.h"

namespace kestro::physics {

/// An enabled `Joint` as the simulation has it.
class JointState {
 public:
  explicit JointState(Joint& owner);
  ~JointState();

  /// The constraint for this step; null while one of the bodies is missing.
  btTypedConstraint* Prepare();

 private:
  Joint& owner_;
  Ref<RigidBody> body_;
  std::optional<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace kestro::physics
