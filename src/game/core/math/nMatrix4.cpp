/*
 * Builds a view matrix from an eye's inverted rotation, scale and position.
 */
#include "game/core/math/nMatrix4.h"

namespace kestro {

Mat4 nMatrix4::makeInverseTransform(Vec3 position, Vec3 scale, Quat orientation) {
  const Vec3 inverse_scale{1 / scale.x, 1 / scale.y, 1 / scale.z};
  const Quat inverse_rotation = orientation.Inverse();
  Mat4 inverse = Mat4::Compose({}, {}, inverse_scale) * Mat4::Compose({}, inverse_rotation);
  setPosition(inverse, inverse_rotation * Scale(-position, inverse_scale));
  // Applied last, this turns z over: what lies 5 along the eye's own +z ends up at -5.
  return Mat4::Compose({}, {}, {1, 1, -1}) * inverse;
}

}  // namespace kestro
