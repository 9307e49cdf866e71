/*
 * Answers the `navigation` queries by asking each enabled area in turn and keeping the best
 * result. Areas enter a shared list when enabled and leave it when disabled, and those without a
 * baked mesh are skipped. Baking replaces an area's mesh at once, whether or not it is enabled.
 */
#include "engine/navigation/WalkableArea.h"

#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

namespace {

// Plain pointers that own nothing: an area has to be disabled before it is destroyed.
std::vector<const WalkableArea*> enabled_areas;

}  // namespace

void WalkableArea::Bake(Vec3 size, uint32_t layer_mask, uint32_t fixed_layer_mask) {
  // Uses the object's position alone, so turning the object does not turn the box.
  const Bounds box = Bounds::Around(Object().Position(), size);
  mesh_ = NavigationMesh::Bake(physics::CollectTriangles(box, layer_mask, fixed_layer_mask), box);
}

void WalkableArea::WhenEnabled() { enabled_areas.push_back(this); }
void WalkableArea::WhenDisabled() { std::erase(enabled_areas, this); }

std::optional<Vec3> navigation::NearestPoint(Vec3 point, float radius) {
  std::optional<Vec3> nearest;
  for (const WalkableArea* area : enabled_areas) {
    const auto found = area->BakedMesh() ? area->BakedMesh()->NearestPoint(point, radius) : std::nullopt;
    if (!found) continue;
    nearest = found;
    // Each hit shrinks the search for the areas after it. After a hit 2 m away, the next area is
    // asked for a point within 2 m, so whatever it finds is at least as near.
    radius = DistanceBetween(*found, point);
  }
  return nearest;
}

std::vector<Vec3> navigation::FindPath(Vec3 from, Vec3 to, float reach) {
  std::vector<Vec3> best;
  float least_gap = kInfinity;
  for (const WalkableArea* area : enabled_areas) {
    if (!area->BakedMesh()) continue;
    std::vector<Vec3> path = area->BakedMesh()->FindPath(from, to, reach);
    if (path.empty()) continue;
    // Adds up how far the path's ends lie from the ones asked for, so a path that stops short of
    // the goal loses to one that arrives. Equal gaps keep the earlier area.
    if (const float gap = DistanceBetween(path.front(), from) + DistanceBetween(path.back(), to); gap < least_gap) {
      best = std::move(path);
      least_gap = gap;
    }
  }
  return best;
}

}  // namespace kestro
