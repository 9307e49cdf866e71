#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class NavigationMesh;

/// A navigation mesh for a box around its object. While it is enabled, the `navigation` queries use it.
class WalkableArea : public Component {
 public:
  /// Bakes at once, from the solid colliders of these layers as they stand now, and from those of `fixed_layer_mask`
  /// that have no body.
  void Bake(Vec3 size, uint32_t layer_mask, uint32_t fixed_layer_mask = 0);
  /// Null when nothing was walkable.
  const NavigationMesh* BakedMesh() const { return mesh_.get(); }

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  std::shared_ptr<const NavigationMesh> mesh_;
};

namespace navigation {

/// The nearest point of any area.
std::optional<Vec3> NearestPoint(Vec3 point, float radius);
/// The corners of the shortest way, both ends included, within the area that comes nearest to both ends. These may be
/// `reach` metres off it. Empty when there is no such area.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to, float reach);

}  // namespace navigation

}  // namespace kestro
