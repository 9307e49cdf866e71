#pragma once

#include <memory>
#include <string>

namespace kestro {

/// How a collider rubs and bounces. Its identity is also what tells one kind of ground from another.
struct SurfaceMaterial {
  /// How the figures of two touching surfaces make one. The later of their two rules holds.
  enum class Blend { kAverage, kLower, kHigher };

  std::string name;
  float friction = 0.6f;
  float bounciness = 0;  ///< 0..1.
  Blend blend = Blend::kAverage;
};

using SurfaceMaterialPtr = std::shared_ptr<const SurfaceMaterial>;

}  // namespace kestro
