#pragma once

#include "engine/math/Geometry.h"

namespace kestro {

/// A camera as plain data.
struct nCamera {
  struct Matrixes {
    Mat4 v;          ///< View.
    Mat4 p;          ///< Projection.
    Mat4 vp;         ///< Both.
    Mat4 vp_invert;  ///< The inverse of `vp`.
    Mat4 vp_flip_y;  ///< `vp`, upside down.
  };

  float near_dist = 0, far_dist = 0;  ///< Clip planes (m).
  float perspective_fov_yaw = 0;
  float w = 0, h = 0;  ///< Pixels.
  float alternative_w = 0, alternative_h = 0;
  bool is_use_alternative_wh = false;
  Matrixes cur, last, actual;
  std::array<Plane, 6> mFrustumPlanes;
  bool is_perspective = false, is_orthographic = false;
};

}  // namespace kestro
