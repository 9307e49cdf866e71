#pragma once

#include "engine/math/Mat4.h"

namespace kestro::gl {

/// Three vectors that a shader gets for each copy of a mesh: usually the rows of its matrix.
struct Instance {
  Vec4 rows[3];

  /// Shaders work relative to the eye, which keeps their numbers small anywhere on the island.
  static Instance At(const Mat4& local_to_world, Vec3 eye) {
    Instance instance{{local_to_world.Row(0), local_to_world.Row(1), local_to_world.Row(2)}};
    for (int axis = 0; axis < 3; ++axis) instance.rows[axis].w -= eye[axis];
    return instance;
  }
};

/// The block "View" of Common.glsl, where its members are explained.
struct ViewUniforms {
  static constexpr int kMaxCascades = 4;
  /// Each costs every pixel that it may reach; with twins merged, two are two cars' beams.
  static constexpr int kMaxLights = 2;

  Mat4 view_projection;
  Vec4 eye, eye_right, eye_up, eye_forward;
  Vec4 depth_terms;
  Vec4 target_size;
  Vec4 sun_direction, sun_light;
  Vec4 ambient_up, ambient_side, ambient_down;
  Vec4 sky_zenith;
  Vec4 fog_color, fog_terms;
  Vec4 shadow_rows[3];
  Vec4 cascade_ends, cascade_texels;
  Vec4 cascade_windows[kMaxCascades];
  Vec4 shadow_terms;
  Instance lights[kMaxLights];
};

}  // namespace kestro::gl
