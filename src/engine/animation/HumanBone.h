#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace kestro {

/// The bones of every animated skeleton. All rest unrotated, in a body that faces +z.
enum class HumanBone {
  kHips,
  kLeftUpperLeg,
  kRightUpperLeg,
  kLeftLowerLeg,
  kRightLowerLeg,
  kLeftFoot,
  kRightFoot,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kLeftShoulder,
  kRightShoulder,
  kLeftUpperArm,
  kRightUpperArm,
  kLeftLowerArm,
  kRightLowerArm,
  kLeftHand,
  kRightHand,
  kLeftFingers,
  kRightFingers,
};
inline constexpr int kHumanBoneCount = 21;
/// The bones before the fingers: those that can be hit, and that a ragdoll knows.
inline constexpr int kBodyBoneCount = 19;

/// One value for each bone.
template <class T>
struct PerBone : std::array<T, kHumanBoneCount> {
  using std::array<T, kHumanBoneCount>::operator[];
  constexpr T& operator[](HumanBone bone) { return (*this)[static_cast<size_t>(bone)]; }
  constexpr const T& operator[](HumanBone bone) const { return (*this)[static_cast<size_t>(bone)]; }
};

/// A bone's place in the skeleton.
struct HumanBoneInfo {
  std::string_view name;  ///< Of its scene object, and of its node in a model file.
  int parent;             ///< Always an earlier bone; -1 for the hips.
  int opposite;           ///< The same bone on the other side; itself for one in the middle.
};
inline constexpr PerBone<HumanBoneInfo> kHumanBones = {{{
    {"Hips", -1, 0},           {"LeftUpperLeg", 0, 2},   {"RightUpperLeg", 0, 1},   {"LeftLowerLeg", 1, 4},
    {"RightLowerLeg", 2, 3},   {"LeftFoot", 3, 6},       {"RightFoot", 4, 5},       {"Spine", 0, 7},
    {"Chest", 7, 8},           {"Neck", 8, 9},           {"Head", 9, 10},           {"LeftShoulder", 8, 12},
    {"RightShoulder", 8, 11},  {"LeftUpperArm", 11, 14}, {"RightUpperArm", 12, 13}, {"LeftLowerArm", 13, 16},
    {"RightLowerArm", 14, 15}, {"LeftHand", 15, 18},     {"RightHand", 16, 17},     {"LeftFingers", 17, 20},
    {"RightFingers", 18, 19},
}}};

/// The body as straight segments from bone to bone: hips to chest, chest to head, and each arm's and leg's two.
inline constexpr std::pair<HumanBone, HumanBone> kLimbSegments[] = {
    {HumanBone::kHips, HumanBone::kChest},
    {HumanBone::kChest, HumanBone::kHead},
    {HumanBone::kLeftUpperArm, HumanBone::kLeftLowerArm},
    {HumanBone::kLeftLowerArm, HumanBone::kLeftHand},
    {HumanBone::kRightUpperArm, HumanBone::kRightLowerArm},
    {HumanBone::kRightLowerArm, HumanBone::kRightHand},
    {HumanBone::kLeftUpperLeg, HumanBone::kLeftLowerLeg},
    {HumanBone::kLeftLowerLeg, HumanBone::kLeftFoot},
    {HumanBone::kRightUpperLeg, HumanBone::kRightLowerLeg},
    {HumanBone::kRightLowerLeg, HumanBone::kRightFoot},
};

/// The node whose track in a clip carries the whole body over the ground.
inline constexpr std::string_view kRootMotionNode = "RootMotion";

}  // namespace kestro
