#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"

namespace kestro {

/// Who is to walk on a navigation mesh.
struct WalkerShape {
  float radius = 0.3f;   ///< Kept clear of walls (m).
  float height = 1.8f;   ///< The headroom needed (m).
  float step = 0.3f;     ///< The highest ledge that is no wall (m).
  float max_slope = 45;  ///< Degrees.
};

/// The walkable surfaces inside one box, and the ways across them.
class NavigationMesh {
  struct Searchable;

 public:
  /// From three corners for each triangle, clockwise from outside. Null when nothing in the box is walkable.
  static std::unique_ptr<NavigationMesh> Bake(std::span<const Vec3> triangles, const Bounds& box,
                                              const WalkerShape& walker = {});
  explicit NavigationMesh(std::unique_ptr<Searchable> searchable);
  ~NavigationMesh();

  std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;
  /// The corners of the shortest way between the mesh's points nearest to both ends, which may be `reach` metres
  /// off it. When they are not connected, it ends as near to the goal as it gets; without either end it is empty.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to, float reach) const;

 private:
  std::unique_ptr<Searchable> searchable_;
};

}  // namespace kestro
