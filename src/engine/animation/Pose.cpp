/*
 * Mirrors poses and blends them in place, bone by bone, with a normalised linear mix of rotations.
 */
#include "engine/animation/Pose.h"

namespace kestro {
namespace {

/// `Lerp` without its clamping and its care for zero quaternions: this runs for every bone of every clip.
inline Quat Mix(Quat a, Quat b, float amount) {
  const float keep = 1 - amount;
  // A quaternion and its negative are the same rotation. Taking the sign of the dot product blends
  // the shorter way round, and keeps the sum of two unit quaternions at least 0.7 long for amounts
  // from 0 to 1, so the division below holds.
  const float take = std::copysign(amount, Dot(a, b));
  const Quat sum{a.x * keep + b.x * take, a.y * keep + b.y * take, a.z * keep + b.z * take, a.w * keep + b.w * take};
  const float scale = 1 / std::sqrt(Dot(sum, sum));
  return {sum.x * scale, sum.y * scale, sum.z * scale, sum.w * scale};
}

}  // namespace

Pose Pose::Mirrored() const {
  Pose image{MirroredInX(hips), {}};
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    // Reads this pose and writes another, so neither bone of a pair is overwritten before its
    // opposite has read it.
    image.rotations[bone] = MirroredInX(rotations[kHumanBones[bone].opposite]);
  }
  return image;
}

void Pose::BlendTowards(const Pose& other, float amount) {
  hips = LerpUnclamped(hips, other.hips, amount);
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    rotations[bone] = Mix(rotations[bone], other.rotations[bone], amount);
  }
}

void Pose::BlendTowards(const Pose& other, float amount, const PerBone<float>& mask) {
  hips = LerpUnclamped(hips, other.hips, amount * mask[HumanBone::kHips]);
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    if (mask[bone] > 0) rotations[bone] = Mix(rotations[bone], other.rotations[bone], amount * mask[bone]);
  }
}

}  // namespace kestro
