#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/math/Quat.h"

namespace kestro {

/// The local rotation of every bone, and where the hips are.
struct Pose {
  Vec3 hips;  ///< In the animated object's frame (m).
  PerBone<Quat> rotations;

  /// The same pose with left and right exchanged.
  Pose Mirrored() const;
  void BlendTowards(const Pose& other, float amount);
  /// Each bone goes by `amount` times its share in `mask`.
  void BlendTowards(const Pose& other, float amount, const PerBone<float>& mask);
};

/// The image of a rotation in the plane x = 0.
constexpr Quat MirroredInX(Quat rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }
constexpr Vec3 MirroredInX(Vec3 point) { return {-point.x, point.y, point.z}; }

}  // namespace kestro
