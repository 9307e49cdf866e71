#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/GpuObject.h"

namespace kestro::gl {

/// What a shader is compiled for, apart from the material's own features.
struct Conditions {
  bool shadows = false;
  bool soft_shadows = false;
  bool local_lights = false;
  bool linear_fog = false;
  bool soft_particles = false;
  bool one_bone = false;
  /// Whether the program takes `Branches` with each draw, for what the shader tests of them, instead of a program for
  /// each of their values.
  bool branches = false;
  uint8_t detail = 4;  ///< The shader detail limit in hundreds.

  auto operator<=>(const Conditions&) const = default;
};

/// What a program compiled with `Conditions::branches` is told with each draw.
struct Branches {
  bool lamps = false;     ///< Whether any of the view's lamps reaches it.
  bool one_bone = false;  ///< Whether it is skinned by one bone a vertex.
};

/// One pass of a shader, compiled with one choice of features.
class Program {
 public:
  /// A failure is logged, and leaves the program unusable.
  Program(const Shader& shader, int pass, uint32_t features, Conditions conditions);

  /// One bit for each of the shader's features that these values switch on.
  static uint32_t FeaturesOf(const Shader& shader, const Properties& own, const Properties& globals);
  /// Only those of `conditions` that the shader tests, so that it is not compiled twice to draw the same. The detail
  /// is 0 when the shader ignores it.
  static Conditions Significant(const Shader& shader, Conditions conditions);

  bool IsUsable() const { return static_cast<bool>(program_); }
  /// Makes it current, with each uniform from `own`, else from `globals`, else zero or white.
  void Use(const Properties& own, const Properties& globals, Branches branches = {}) const;

 private:
  struct Uniform {
    PropertyId id;
    int location;
    uint32_t type;
    int size;       ///< Elements of an array.
    int unit = -1;  ///< Of a sampler.
  };

  void FindUniforms();
  static void Set(const Uniform& uniform, std::span<const Vec4> vectors);

  GpuObject program_;
  std::vector<Uniform> uniforms_;
  int branches_location_ = -1;
};

}  // namespace kestro::gl
