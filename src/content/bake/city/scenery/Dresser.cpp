/*
 * Turns requests for objects, decals and paving into placements and patches, and keeps the ground
 * they take in a coarse grid of footprints. The Try methods ask that grid before they place
 * anything; the others place regardless. Scenery::Island runs the passes over one shared Dresser,
 * so whatever an earlier pass reserves narrows the choice of the later ones.
 */
#include "content/bake/city/scenery/Dresser.h"

#include <algorithm>

#include "content/bake/city/plan/Terrain.h"

namespace kestro::bake {

std::vector<std::pair<int, int>> Dresser::CellsOf(const Footprint& footprint) const {
  constexpr float kCell = 24;
  // Half the diagonal covers the footprint at any yaw. One of 10 by 10 m at (24, 12) reaches 7.07
  // m, so it is filed under cells (0, 0) and (1, 0).
  const Vec2 reach = Vec2::kOne * (footprint.size.Length() / 2);
  const Vec2 low = (footprint.centre - reach) / kCell, high = (footprint.centre + reach) / kCell;
  std::vector<std::pair<int, int>> cells;
  for (int x = FloorToInt(low.x); x <= FloorToInt(high.x); ++x) {
    for (int z = FloorToInt(low.y); z <= FloorToInt(high.y); ++z) cells.emplace_back(x, z);
  }
  return cells;
}

bool Dresser::IsFree(const Footprint& footprint) const {
  // Footprints that overlap share at least one cell, so looking through the cells of this one is
  // enough.
  return std::ranges::none_of(CellsOf(footprint), [&](const auto& cell) {
    const auto found = taken_.find(cell);
    return found != taken_.end() &&
           std::ranges::any_of(found->second, [&](const Footprint& taken) { return taken.Overlaps(footprint); });
  });
}

void Dresser::Reserve(const Footprint& footprint) {
  for (const auto& cell : CellsOf(footprint)) taken_[cell].push_back(footprint);
}

Placement& Dresser::PutAt(std::string_view type, Vec3 position, float yaw, Vec3 scale) {
  return scenery.placements.emplace_back(Placement{&TypeNamed(type), position, {0, yaw, 0}, scale});
}

Placement& Dresser::Put(std::string_view type, Vec2 spot, float yaw, Vec3 scale) {
  Placement& placement = PutAt(type, terrain::OnStreet(spot), yaw, scale);
  const Footprint footprint = placement.Ground();
  if (placement.type->kind == ObjectType::Kind::kBuilding && placement.type->solid == ObjectType::Solid::kBox) {
    // On a slope a house shows its foundation rather than bury its windows.
    float highest = 0;
    for (const Vec2 corner : footprint.Corners()) highest = Max(highest, terrain::Height(corner));
    // With 10 m at the centre and 12 m at the highest corner, the house stands at 11.2 m, before
    // the kerb is added.
    placement.position.y = Lerp(placement.position.y, highest, 0.6f);
  }
  placement.position.y += places::kKerbHeight;
  Reserve(footprint);
  return placement;
}

Placement* Dresser::TryPut(std::string_view type, Vec2 spot, float yaw, const Polygon* plot, float margin, Vec3 scale) {
  // The margin counts towards both tests but is not reserved: Put takes only the object's own
  // ground, so a later object with a smaller margin may stand closer.
  const Footprint needed = Footprint{spot, Scale(TypeNamed(type).size, scale).XZ(), yaw}.Grown(margin);
  const auto is_on_plot = [&](Vec2 corner) { return Contains(*plot, corner); };
  if (!IsFree(needed) || (plot && !std::ranges::all_of(needed.Corners(), is_on_plot))) return nullptr;
  return &Put(type, spot, yaw, scale);
}

Placement* Dresser::TryPlant(std::string_view type, Vec2 spot, const Polygon* plot, float margin) {
  // Drawn in a statement of its own because C++ leaves the order of a call's arguments open. Both
  // draws happen even if the spot is taken, so a refusal does not shift the random numbers that
  // follow.
  const float yaw = random.Range(0, 360);
  return TryPut(type, spot, yaw, plot, margin, Vec3::kOne * random.Range(0.85f, 1.2f));
}

Vec2 Dresser::RandomSpot(const Polygon& plot) {
  const Rect bounds = BoundsOf(plot);
  // Spots outside the plot are thrown away, which spreads the rest evenly over it. The plot must
  // have some area, or the loop never ends.
  for (;;) {
    const Vec2 spot = bounds.Low() + Scale(bounds.Size(), {random.Value(), random.Value()});
    if (Contains(plot, spot)) return spot;
  }
}

void Dresser::Scatter(const Polygon& plot, TypeNames types, float area_each, float margin) {
  // 900 square metres at 400 each give two tries. A failed try is not repeated, so crowded plots
  // end up with fewer plants.
  for (int left = RoundToInt(Area(plot) / area_each); left > 0; --left) {
    const Vec2 spot = RandomSpot(plot);
    TryPlant(random.Pick(types), spot, &plot, margin);
  }
}

void Dresser::Fence(std::string_view type, const Polyline& line) {
  const float panel = TypeNamed(type).size.x;
  const std::vector<Station> posts = line.Stations(panel);
  for (size_t i = 1; i < posts.size(); ++i) {
    const Vec3 run = terrain::OnStreet(posts[i].point) - terrain::OnStreet(posts[i - 1].point);
    const Vec2 middle = (posts[i].point + posts[i - 1].point) / 2;
    const Vec3 scale{run.Length() / panel, 1, 1};
    const float yaw = YawOf(run.XZ()) - 90;
    // The test leaves out 0.6 m at each end, or a panel would be refused for touching the one just
    // put before it.
    if (!IsFree({middle, {run.Length() - 1.2f, 0.2f}, yaw})) continue;
    Put(type, middle, yaw, scale).euler.z = std::asin(run.y / run.Length()) * kRadToDeg;
  }
}

void Dresser::Mark(std::string_view decal, Vec2 spot, float yaw, Vec2 size, float lift) {
  // A decal's range goes by the sides of its box: this height shows a crossing from about 130 m.
  constexpr float kBoxHeight = 0.3f;
  const Footprint area{spot, size, yaw};
  const auto on_street = [&](float x, float z) { return terrain::OnStreet(area.At(Scale(size / 2, {x, z}))); };
  const Vec3 ahead = on_street(0, 1) - on_street(0, -1),
             up = Cross(ahead, on_street(1, 0) - on_street(-1, 0)).Normalized();
  // The picture is flat, so it has to clear every bump of the hill under it.
  const Vec3 centre = terrain::OnStreet(spot);
  // Starting from 0, the decal is only ever raised above the plane through its centre, never sunk
  // into a hollow.
  float bump = 0;
  for (const float x : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
    for (const float z : {-1.f, 0.f, 1.f}) bump = Max(bump, Dot(on_street(x, z) - centre, up));
  }
  PutAt(decal, centre + up * (bump + lift), yaw, FromXZ(size, kBoxHeight)).euler = Quat::Looking(ahead, up).Euler();
}

void Dresser::Pave(const Footprint& area, Surface surface, Color color, int layer) {
  scenery.patches.push_back({area.Corners(), surface, color, layer});
  Reserve(area);
}

void Dresser::Path(const Polyline& line, float width, Surface surface, Color color) {
  const auto left = line.Offset(-width / 2).Points(), right = line.Offset(width / 2).Points();
  for (size_t i = 1; i < left.size(); ++i) {
    scenery.patches.push_back({{left[i - 1], left[i], right[i], right[i - 1]}, surface, color});
    const Vec2 along = line.Points()[i] - line.Points()[i - 1];
    // Stepping back half the stretch from its end gives the middle of the rectangle to reserve.
    Reserve({line.Points()[i] - along / 2, {width, along.Length()}, YawOf(along)});
  }
}

const Block& Dresser::BlockAt(Vec2 spot) const {
  // The spot must lie on a plot inside the ring road, since the search result is dereferenced
  // unchecked.
  return *std::ranges::find_if(plan.blocks, [&](const Block& block) {
    return block.district != District::kCoast && Contains(block.plot, spot);
  });
}

const Scenery& Scenery::Island() {
  static const Scenery island = [] {
    Dresser dresser(StreetPlan::Island());
    for (uint64_t seed = 1; const auto pass : {PlaceLandmarks, DressParks, DressPlots, DressShore, DressStreets}) {
      // A fresh seed for each pass keeps extra draws in one from shifting the numbers of the next.
      dresser.random = Random(seed++);
      pass(dresser);
    }
    return std::move(dresser.scenery);
  }();
  return island;
}

}  // namespace kestro::bake
