#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

class Animator;

/// Corrects the animated pose after the after-frame steps, while it is enabled.
class IkSolver : public Component {
 public:
  float weight = 0;        ///< 0 leaves the pose alone, 1 solves fully.
  Ref<Animator> animator;  ///< Whose pose is corrected; nothing is solved while it is culled.

  /// Runs every enabled solver.
  static void SolveAll();

  void WhenEnabled() override;
  void WhenDisabled() override;

 protected:
  virtual void Solve() = 0;
};

/// Draws one part of a body to a scene object.
struct IkEffector {
  Ref<SceneObject> target;
  float position_weight = 0;
  float rotation_weight = 0;
};

/// Brings the hands to their targets by bending the arms, and by leaning for what is out of reach.
class BodyIk : public IkSolver {
 public:
  IkEffector left_hand;
  IkEffector right_hand;
  IkEffector body;  ///< Moves the hips.

 protected:
  void Solve() override;
};

/// Turns one bone so that an axis of something that it carries points at a target.
class AimIk : public IkSolver {
 public:
  Ref<SceneObject> bone;       ///< What is turned.
  Ref<SceneObject> aimed;      ///< The bone itself or an object below it; without one nothing is aimed.
  Vec3 axis = Vec3::kForward;  ///< In the frame of `aimed`.
  Ref<SceneObject> target;
  float max_angle = 70;  ///< The most that the bone is turned (degrees).

 protected:
  void Solve() override;
};

/// On a hand: gives the objects below it the local rotations of those below `pose_root`, child for child.
class HandPose : public IkSolver {
 public:
  Ref<SceneObject> pose_root;

 protected:
  void Solve() override;
};

/// Where the middle joint of a two-bone limb is when the limb reaches from `root` towards `target` and bends
/// towards the direction `bend`.
Vec3 MiddleJoint(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 bend);

}  // namespace kestro
