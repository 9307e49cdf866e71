#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"

namespace kestro {

class Camera;
class Component;
class MeshRenderer;

/// Finds the renderers that a camera sees, and those that may throw a shadow into its view.
class SceneCuller {
 public:
  /// Packed, so that testing thousands against several volumes stays in the cache.
  struct Candidate {
    Vec3 center, half_size;
    MeshRenderer* renderer;

    Bounds Box() const { return {center - half_size, center + half_size}; }
    /// Half its extent along a unit direction.
    float Reach(Vec3 direction) const { return Dot(Abs(direction), half_size); }
  };

  /// Counts the pictures, for `MeshRenderer::WasVisible`.
  static inline int64_t picture = 0;

  /// Chooses the levels of detail, culls, and runs `BeforeCameraRenders` for what is seen.
  void Cull(Camera& camera);
  std::span<const Candidate> Visible() const { return visible_; }
  /// Those that cast shadows, wherever they are.
  std::span<const Candidate> Casters() const { return casters_; }
  static void MarkSeen(MeshRenderer& renderer);

 private:
  static Candidate Measure(MeshRenderer& renderer);
  void Gather(const Camera& camera);
  /// Returns whether anyone was told.
  bool Announce(Camera& camera);

  std::vector<Candidate> visible_, casters_;
  std::vector<Ref<Component>> listeners_;
};

}  // namespace kestro
