#pragma once

#include <vector>

#include "engine/animation/Ik.h"

namespace kestro {

class PlayerControl;
class TargetIK;

/// Leads one effector of the body's solver to the last of its targets, blending between them. The effector follows
/// this component's object.
class PlyaerHoldIK : public Component {
 public:
  Ref<PlayerControl> player;
  std::vector<Ref<TargetIK>> targets;
  Ref<HandPose> handPoser;  ///< Optional; a hand without one never holds the steering wheel.

  void Init();
  void SetSolver(IkEffector BodyIk::*setEffector);
  void AddTarget(TargetIK* target);
  void RemoveTarget(TargetIK* target);
  void UpHandPoserTarget();
  void SetHandPoserAlpha(float alpha);
  void ResetIt();
  /// `cur`, or whether this effector has any weight.
  bool IsNeedEnableIK(bool cur) const;
  void FixedUpAfterControls(float distToCam);

 private:
  IkEffector& Effector() const;
  TargetIK* FollowedTarget() const;

  IkEffector BodyIk::*effector = nullptr;  ///< Which of the character's.
};

}  // namespace kestro
