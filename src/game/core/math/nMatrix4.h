#pragma once

#include "engine/math/Mat4.h"

namespace kestro {

/// A 4 x 4 matrix by row, and helpers for the engine's matrices.
struct nMatrix4 {
  float m[4][4] = {};

  static void setPosition(Mat4& m, Vec3 v) { m.columns[3] = Extend(v, m(3, 3)); }
  /// World to view space, which looks down -z, for an eye with this transform.
  static Mat4 makeInverseTransform(Vec3 position, Vec3 scale, Quat orientation);
};

}  // namespace kestro
