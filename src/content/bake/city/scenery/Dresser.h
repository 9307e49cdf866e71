#pragma once

#include <map>

#include "content/bake/city/scenery/Scenery.h"
#include "engine/math/Random.h"

namespace kestro::bake {

using TypeNames = std::span<const std::string_view>;

/// Puts things on the plan, and remembers what ground is taken.
class Dresser {
 public:
  explicit Dresser(const StreetPlan& street_plan) : plan(street_plan) {}

  const StreetPlan& plan;
  Random random{1};
  Scenery scenery;

  bool IsFree(const Footprint& footprint) const;
  void Reserve(const Footprint& footprint);

  /// Stands an object upright on a plot or pavement, whatever is there.
  Placement& Put(std::string_view type, Vec2 spot, float yaw, Vec3 scale = Vec3::kOne);
  /// The same at a height of its own; it takes no ground.
  Placement& PutAt(std::string_view type, Vec3 position, float yaw, Vec3 scale = Vec3::kOne);
  /// Only on free ground, with `margin` to spare, and inside `plot` if there is one.
  Placement* TryPut(std::string_view type, Vec2 spot, float yaw, const Polygon* plot = nullptr, float margin = 0,
                    Vec3 scale = Vec3::kOne);
  /// The same, turned and sized at random.
  Placement* TryPlant(std::string_view type, Vec2 spot, const Polygon* plot = nullptr, float margin = 0);
  /// Tries one spot for every `area_each` square metres of the plot.
  void Scatter(const Polygon& plot, TypeNames types, float area_each, float margin);
  /// Panels end to end along a line, following the slope and leaving gaps where the ground is taken.
  void Fence(std::string_view type, const Polyline& line);
  /// `size` is across and along the heading.
  void Mark(std::string_view decal, Vec2 spot, float yaw, Vec2 size, float lift = 0);

  /// Lays a patch and takes its ground.
  void Pave(const Footprint& area, Surface surface, Color color, int layer = 1);
  void Path(const Polyline& line, float width, Surface surface, Color color);

  const Block& BlockAt(Vec2 spot) const;
  Vec2 RandomSpot(const Polygon& plot);

 private:
  std::vector<std::pair<int, int>> CellsOf(const Footprint& footprint) const;

  std::map<std::pair<int, int>, std::vector<Footprint>> taken_;
};

// The passes, in the order in which they get to choose their ground.
void PlaceLandmarks(Dresser& dresser);
void DressParks(Dresser& dresser);
void DressPlots(Dresser& dresser);
void DressShore(Dresser& dresser);
void DressStreets(Dresser& dresser);

}  // namespace kestro::bake
