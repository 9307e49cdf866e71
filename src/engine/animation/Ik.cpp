#include "engine/animation/Ik.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Roster.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

/// A limb never locks straight, where the side to which it bends would be lost.
constexpr float kFullReach = 0.999f;
constexpr float kMostLean = 35;  // Degrees.
constexpr float kFreeArmSlack = 0.75f;
constexpr int kAimIterations = 3;

Roster<IkSolver> enabled_solvers;

void Turn(SceneObject& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

/// One arm and where its effector wants the hand.
struct Arm {
  SceneObject* upper;
  SceneObject* lower;
  SceneObject* hand;
  const IkEffector& effector;
  float weight;
  Vec3 goal = {};

  bool IsDriven() const { return upper && lower && hand && effector.target; }
  bool Reaches() const { return IsDriven() && weight * effector.position_weight > 0; }
  float UpperLength() const { return DistanceBetween(upper->Position(), lower->Position()); }
  float LowerLength() const { return DistanceBetween(lower->Position(), hand->Position()); }

  /// The way from the outstretched hand to the goal.
  Vec3 Shortfall() const {
    if (!Reaches()) return {};
    const Vec3 way = goal - upper->Position();
    return way - ClampLength(way, UpperLength() + LowerLength());
  }

  /// Bends the elbow in the plane that the animation gave it, then swings the whole arm onto the goal.
  void Reach() const {
    const Vec3 shoulder = upper->Position();
    const Vec3 elbow = lower->Position();
    const Vec3 wrist = hand->Position();
    const Vec3 end = shoulder + (wrist - shoulder).Normalized() * DistanceBetween(shoulder, goal);
    // Elbows point backwards, which decides for a straight arm.
    const Vec3 bend = ProjectOnPlane(elbow - shoulder, wrist - shoulder) - upper->Forward() * 1e-3f;
    Turn(*upper,
         Quat::Between(elbow - shoulder, MiddleJoint(shoulder, end, UpperLength(), LowerLength(), bend) - shoulder));
    Turn(*lower, Quat::Between(hand->Position() - lower->Position(), end - lower->Position()));
    Turn(*upper, Quat::Between(hand->Position() - shoulder, goal - shoulder));
  }
};

/// Tilts the trunk so that the arm's shoulder makes up for what the arm lacks.
void Lean(SceneObject& spine, const Arm& arm, const Arm& other) {
  const Vec3 shortfall = arm.Shortfall();
  if (shortfall == Vec3::kZero) return;
  const Vec3 trunk = arm.upper->Position() - spine.Position();
  const Quat tilt = RotateTowards(Quat::kIdentity, Quat::Between(trunk, trunk + shortfall), kMostLean);
  Turn(spine, tilt);
  // A free arm goes on hanging.
  if (other.upper && !other.Reaches()) Turn(*other.upper, Slerp(Quat::kIdentity, tilt.Inverse(), kFreeArmSlack));
}

void CopyRotationsBelow(const SceneObject& from, const SceneObject& to, float weight) {
  for (int i = 0; i < std::min(from.ChildCount(), to.ChildCount()); ++i) {
    SceneObject& child = to.Child(i);
    child.SetLocalRotation(Slerp(child.LocalRotation(), from.Child(i).LocalRotation(), weight));
    CopyRotationsBelow(from.Child(i), child, weight);
  }
}

}  // namespace

Vec3 MiddleJoint(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 bend) {
  const Vec3 direction = (target - root).Normalized();
  const float nearest = Max(std::abs(upper_length - lower_length), kVectorTolerance);
  const float span = Clamp(DistanceBetween(root, target), nearest, (upper_length + lower_length) * kFullReach);
  const float along = (Square(upper_length) - Square(lower_length) + Square(span)) / (2 * span);
  Vec3 side = ProjectOnPlane(bend.Normalized(), direction).Normalized();
  if (side == Vec3::kZero) side = AnyPerpendicular(direction);
  return root + direction * along + side * std::sqrt(Max(Square(upper_length) - Square(along), 0));
}

void IkSolver::WhenEnabled() { enabled_solvers.Join(*this); }

void IkSolver::WhenDisabled() { enabled_solvers.Leave(*this); }

void IkSolver::SolveAll() {
  enabled_solvers.ForEach([](IkSolver& solver) {
    // On bones that were not posed afresh, the corrections would pile up.
    const Animator* animator = solver.animator;
    const bool stale = animator && (animator->WasCulled() || !animator->IsActiveAndEnabled());
    if (solver.weight > 0 && !stale) solver.Solve();
  });
}

void BodyIk::Solve() {
  using enum HumanBone;
  const Animator& skeleton = *animator;
  if (SceneObject* hips = skeleton.Bone(kHips); hips && body.target && body.position_weight > 0) {
    hips->SetPosition(Lerp(hips->Position(), body.target->Position(), weight * body.position_weight));
  }

  Arm arms[] = {
      {skeleton.Bone(kLeftUpperArm), skeleton.Bone(kLeftLowerArm), skeleton.Bone(kLeftHand), left_hand, weight},
      {skeleton.Bone(kRightUpperArm), skeleton.Bone(kRightLowerArm), skeleton.Bone(kRightHand), right_hand, weight}};
  for (Arm& arm : arms) {
    if (!arm.Reaches()) continue;
    arm.goal = Lerp(arm.hand->Position(), arm.effector.target->Position(), weight * arm.effector.position_weight);
  }
  if (SceneObject* spine = skeleton.Bone(kSpine)) {
    for (int side = 0; side < 2; ++side) Lean(*spine, arms[side], arms[1 - side]);
  }
  for (const Arm& arm : arms) {
    if (arm.Reaches()) arm.Reach();
    if (!arm.IsDriven() || arm.effector.rotation_weight <= 0) continue;
    arm.hand->SetRotation(
        Slerp(arm.hand->Rotation(), arm.effector.target->Rotation(), weight * arm.effector.rotation_weight));
  }
}

void AimIk::Solve() {
  if (!bone || !aimed || !target) return;
  const Quat animated = bone->Rotation();
  // Turning the bone also moves what it carries, so the direction to the target changes a little each time.
  for (int i = 0; i < kAimIterations; ++i) {
    Turn(*bone, Quat::Between(aimed->DirectionToWorld(axis), target->Position() - aimed->Position()));
  }
  bone->SetRotation(Slerp(animated, RotateTowards(animated, bone->Rotation(), max_angle), weight));
}

void HandPose::Solve() {
  if (pose_root) CopyRotationsBelow(*pose_root, Object(), weight);
}

}  // namespace kestro
