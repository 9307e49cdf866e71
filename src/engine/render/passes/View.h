#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ViewUniforms.h"

namespace kestro {

class Light;

/// One look at the scene in the present environment: what the passes and the shaders need to know of it.
struct View {
  View(const Mat4& view, const Mat4& projection, int pixel_width, int pixel_height);

  /// The light that acts as the sun; null when there is none.
  static const Light* Sun();

  Vec3 eye, right, up, forward;
  int width, height;
  bool perspective;
  Frustum frustum;
  gl::ViewUniforms uniforms{};
  gl::Conditions conditions;  ///< Without shadows and local lights, which differ from draw to draw.
};

/// A picked colour as an amount of light. Shaders take the square root on the way out.
inline Vec3 ToLight(Color color) { return {Square(color.r), Square(color.g), Square(color.b)}; }

}  // namespace kestro
