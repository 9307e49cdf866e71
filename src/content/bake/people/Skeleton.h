#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/math/Quat.h"

/// The measures of the one skeleton that all people share. It stands on the origin, faces +z and lets its arms hang
/// straight down, palms inwards; no bone is rotated.
namespace kestro::skeleton {

/// The flesh around one bone at rest, in the body's frame (m): a capsule from the joint to `end`.
struct BoneShape {
  Vec3 joint;
  Vec3 end;
  float radius;
};

inline constexpr float kHipHalfWidth = 0.092f, kShoulderHalfWidth = 0.19f;
inline constexpr float kHipsY = 1, kHipJointY = 0.95f, kKneeY = 0.52f, kAnkleY = 0.085f;
inline constexpr float kShoulderY = 1.44f, kElbowY = 1.15f, kWristY = 0.89f, kKnuckleY = 0.8f;
inline constexpr float kHeight = 1.82f;
/// Where the sole ends and where it bends, forwards from the ankle.
inline constexpr float kHeelZ = -0.065f, kBallZ = 0.145f, kToeZ = 0.2f;

inline constexpr PerBone<BoneShape> kShapes = [] {
  using enum HumanBone;
  constexpr float kHip = kHipHalfWidth, kArm = kShoulderHalfWidth;
  PerBone<BoneShape> shapes{};
  shapes[kHips] = {{0, kHipsY, 0}, {0, 1.08f, 0}, 0.15f};
  shapes[kSpine] = {{0, 1.08f, 0}, {0, 1.24f, 0}, 0.14f};
  shapes[kChest] = {{0, 1.24f, 0}, {0, 1.42f, 0}, 0.16f};
  shapes[kNeck] = {{0, 1.5f, -0.015f}, {0, 1.6f, 0}, 0.055f};
  shapes[kHead] = {{0, 1.6f, 0}, {0, 1.72f, 0.01f}, 0.1f};
  shapes[kRightUpperLeg] = {{kHip, kHipJointY, 0}, {kHip, kKneeY, 0}, 0.08f};
  shapes[kRightLowerLeg] = {{kHip, kKneeY, 0}, {kHip, kAnkleY, 0}, 0.06f};
  shapes[kRightFoot] = {{kHip, kAnkleY, 0}, {kHip, 0.04f, kBallZ}, 0.045f};
  shapes[kRightShoulder] = {{0.04f, kShoulderY, 0}, {kArm, kShoulderY, 0}, 0.06f};
  shapes[kRightUpperArm] = {{kArm, kShoulderY, 0}, {kArm, kElbowY, 0}, 0.05f};
  shapes[kRightLowerArm] = {{kArm, kElbowY, 0}, {kArm, kWristY, 0}, 0.04f};
  shapes[kRightHand] = {{kArm, kWristY, 0}, {kArm, kKnuckleY, 0}, 0.04f};
  shapes[kRightFingers] = {{kArm, kKnuckleY, 0}, {kArm, 0.73f, 0}, 0.03f};
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    const BoneShape& right = shapes[kHumanBones[bone].opposite];
    if (kHumanBones[bone].opposite <= bone) continue;
    shapes[bone] = {Scale(right.joint, {-1, 1, 1}), Scale(right.end, {-1, 1, 1}), right.radius};
  }
  return shapes;
}();

/// A bone's local position.
constexpr Vec3 OffsetFromParent(int bone) {
  const int parent = kHumanBones[bone].parent;
  return kShapes[bone].joint - (parent < 0 ? Vec3{} : kShapes[parent].joint);
}

/// The local pose, under the right hand, of a weapon whose origin is the middle of its grip, with +z along the barrel.
inline constexpr Vec3 kGripPosition = {-0.028f, -0.075f, 0};
inline constexpr Vec3 kGripEuler = {90, 0, 0};
/// The point on a rifle's grip axis (its +z) that the left hand holds from below, in that hand's frame.
inline constexpr Vec3 kForeGripPosition = {0.028f, -0.075f, 0};

}  // namespace kestro::skeleton
