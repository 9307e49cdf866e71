// Fills the blocks with buildings, gardens and yards, each district in its own way.
#include <algorithm>

#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Dresser.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

using namespace palette;
using Name = std::string_view;

constexpr Name kOldTown[] = {"OldTownPeach", "OldTownCream", "OldTownRose",  "OldTownMint",
                             "OldTownBlue",  "OldTownOchre", "OldTownChalk", "OldTownCoral"};
constexpr Name kTenements[] = {"TenementRed", "TenementBrown", "TenementPale",
                               "TenementLow", "TenementTall",  "TenementStone"};
constexpr Name kChambers[] = {"ChambersLime", "ChambersSand", "ChambersGrey", "ChambersBrick"};
/// What may stand in for one of them whose shops would repeat a neighbour's: the same, and offices without shops.
constexpr Name kChambersOrOffices[] = {"ChambersLime",  "ChambersSand",  "ChambersGrey",
                                       "ChambersBrick", "ChambersSlate", "ChambersUmber"};
/// From low to high.
constexpr Name kTowers[] = {"TowerRibbon",    "TowerSandstone", "TowerJade",   "TowerTerracotta", "TowerInk",
                            "TowerCopperTop", "TowerSlant",     "TowerBronze", "TowerWhite"};
constexpr Name kDowntownCorners[] = {"TowerRibbon",  "TowerSandstone", "TowerJade",     "TowerTerracotta",
                                     "TowerInk",     "TowerCopperTop", "TowerSlant",    "TowerBronze",
                                     "TowerWhite",   "TowerLinen",     "ChambersLime",  "ChambersSand",
                                     "ChambersGrey", "ChambersBrick",  "ChambersSlate", "ChambersUmber"};
constexpr Name kHotels[] = {"HotelWhite", "HotelCoral", "HotelMint"};
constexpr Name kHouses[] = {"HouseBlue",  "HouseWhite", "HouseMint", "HouseRose",
                            "HouseCream", "HouseRed",   "HousePeach"};
constexpr Name kVillas[] = {"VillaWhite", "VillaTimber", "VillaWhite", "HouseCream", "HouseWhite", "HousePeach"};
constexpr Name kSheds[] = {"ShedBlue", "ShedRust", "ShedGreen", "ShedWhite"};
constexpr Name kStacks[] = {"ContainersLow", "ContainersTwo", "ContainersTwo", "ContainersThree", "ContainersHigh"};
constexpr Name kGardenTrees[] = {"Oak", "StreetTree", "Maple", "Cherry", "Oak", "Cypress"};
constexpr Name kHillTrees[] = {"Pine", "Pine", "Cypress", "Oak"};
constexpr Name kShrubs[] = {"Bush", "Bush", "RoseBush"};
constexpr Name kParasols[] = {"ParasolRed", "ParasolTeal"};
constexpr Name kYardClutter[] = {"Crate", "Drum", "Crate", "Skip"};

/// How far a house in a terrace may be squeezed or stretched to fill it.
constexpr float kNarrowest = 0.7f, kWidest = 1.35f;

/// The ground between two distances along a plot line, from `setback` to `depth` further in, facing the road.
Footprint Lot(const Polyline& line, float from, float to, float depth, float setback = 0) {
  const Vec2 a = line.At(from).point, b = line.At(to).point, inwards = RightOf((b - a).Normalized());
  // Where the road curves into the plot, the lot gives way.
  float bulge = 0;
  for (const float t : {0.25f, 0.5f, 0.75f}) bulge = Max(bulge, Dot(line.At(Lerp(from, to, t)).point - a, inwards));
  return {(a + b) / 2 + inwards * (bulge + setback + depth / 2), {DistanceBetween(a, b), depth}, YawOf(-inwards)};
}

/// How far neighbours in a terrace may run into each other, as they do on a curve (m).
constexpr float kTerraceRunInto = 1.2f;
/// How far a corner may run into a building beside it where moving it a little keeps it clear (m): the podiums of two
/// towers that meet show every centimetre of it.
constexpr float kCornerRunInto = 0.2f;

bool Fits(const Dresser& dresser, const Block& block, const Footprint& lot, float run_into = kTerraceRunInto) {
  const auto is_on_plot = [&](Vec2 corner) { return Contains(block.plot, corner); };
  return dresser.IsFree(lot.Grown(-run_into)) && std::ranges::all_of(lot.Grown(-0.35f).Corners(), is_on_plot);
}

void Build(Dresser& dresser, Name type, const Footprint& lot, float height_scale) {
  const Vec3 size = TypeNamed(type).size;
  dresser.Put(type, lot.centre, lot.yaw, {lot.size.x / size.x, height_scale, lot.size.y / size.z});
}

/// Neighbours touch, and on a curve they run into each other a little.
bool TryBuild(Dresser& dresser, const Block& block, Name type, const Footprint& lot, float height_scale = 1) {
  if (!Fits(dresser, block, lot)) return false;
  Build(dresser, type, lot, height_scale);
  return true;
}

/// Where to look for a neighbour's shop names, and what may stand in for a house that would repeat them.
struct StandIn {
  float reach = 1;        ///< From the lot: a terrace's neighbours touch it.
  bool any_width = true;  ///< A corner keeps its width, for the terraces between corners are laid out from them.
};

/// Whether a shop of this type on the lot would bear the name of a shop in a building within reach of it.
bool RepeatsANeighboursSign(const Dresser& dresser, Name type, const Footprint& lot, float reach) {
  const std::vector<std::string_view>& signs = TypeNamed(type).signs;
  if (signs.empty()) return false;
  const Footprint around = lot.Grown(reach);
  return std::ranges::any_of(dresser.scenery.placements, [&](const Placement& placement) {
    const std::vector<std::string_view>& theirs = placement.type->signs;
    if (theirs.empty() || !placement.Ground().Overlaps(around)) return false;
    return std::ranges::any_of(signs, [&](std::string_view name) { return std::ranges::count(theirs, name) > 0; });
  });
}

/// Whether a building of this type with shops already stands within two doors of the lot, facing the same way: its
/// row of shops, read again in the same order, would look copied.
bool RepeatsAFrontNearby(const Dresser& dresser, Name type, const Footprint& lot) {
  constexpr float kTwoDoorsAlong = 26, kFacingAlike = 10;  // (m, degrees)
  const ObjectType& building = TypeNamed(type);
  if (building.signs.empty()) return false;
  const Footprint around = lot.Grown(kTwoDoorsAlong);
  return std::ranges::any_of(dresser.scenery.placements, [&](const Placement& placement) {
    return placement.type == &building && std::abs(AngleDifference(placement.euler.y, lot.yaw)) < kFacingAlike &&
           placement.Ground().Overlaps(around);
  });
}

/// The chosen type, or where its shops would repeat a neighbour's names, another of the same width whose do not, and
/// only failing that, where it may, one of another width that its lot stretches or squeezes no more than a terrace
/// does. It is never the type `before`, lest twins stand side by side, and keeps its row of shops two doors from
/// another of the same where it can. It takes no turn of the random numbers, so that the rest of the island stands as
/// it would.
Name Unrepeated(const Dresser& dresser, TypeNames types, Name chosen, const std::function<Footprint(Name)>& lot_for,
                Name before = {}, StandIn rule = {}) {
  constexpr float kRounding = 1e-3f;
  // Best, a house that repeats neither a neighbour's names nor a front nearby; failing that, one that repeats no names.
  for (const bool keep_fronts_apart : {true, false}) {
    const auto fits = [&](Name type) {
      const Footprint lot = lot_for(type);
      return type != before && !RepeatsANeighboursSign(dresser, type, lot, rule.reach) &&
             !(keep_fronts_apart && RepeatsAFrontNearby(dresser, type, lot));
    };
    if (fits(chosen)) return chosen;
    const float width = TypeNamed(chosen).size.x;
    for (const bool same_width : {true, false}) {
      for (const Name other : types) {
        if (other == chosen || (TypeNamed(other).size.x == width) != same_width) continue;
        const float stretch = lot_for(other).size.x / TypeNamed(other).size.x;
        if (stretch < kNarrowest - kRounding || stretch > kWidest + kRounding) continue;
        if (fits(other)) return other;
      }
      if (!rule.any_width) break;
    }
  }
  return chosen;
}

/// Where a corner would run into a neighbour, it moves on along its street a little, or else is built a little
/// shallower, which takes no turn of the random numbers; failing both, it stands where it fits as a terrace's houses
/// do.
Footprint ClearCorner(const Dresser& dresser, const Block& block, const Polyline& line, float from, Name type,
                      const std::function<Footprint(Name, float, float)>& lot_at) {
  constexpr float kStep = 0.25f, kFurthest = 3, kShallowest = 0.94f;
  const float width = TypeNamed(type).size.x;
  for (float shift = 0; shift <= kFurthest && from + shift + width <= line.Length(); shift += kStep) {
    const Footprint moved = lot_at(type, from + shift, 1);
    if (Fits(dresser, block, moved, kCornerRunInto)) return moved;
  }
  for (float depth = 1 - 0.02f; depth >= kShallowest; depth -= 0.02f) {
    const Footprint shallower = lot_at(type, from, depth);
    if (Fits(dresser, block, shallower, kCornerRunInto)) return shallower;
  }
  return lot_at(type, from, 1);
}

/// A corner also keeps clear of the names of the corners across the side street, seen with it from the main one.
void BuildCorners(Dresser& dresser, const Block& block, const std::function<Name(Vec2)>& choose,
                  TypeNames alternatives) {
  constexpr StandIn kAcrossASideStreet{.reach = 25, .any_width = false};
  for (const Frontage& frontage : block.frontages) {
    const Polyline& line = frontage.plot_line;
    const Name chosen = choose(line.Start().point);
    for (float from = 0; from < 8 && from + TypeNamed(chosen).size.x < line.Length(); from += 1) {
      const float height_scale = dresser.random.Range(0.94f, 1.1f);
      const auto lot_at = [&](Name type, float start, float depth = 1) {
        const Vec3 size = TypeNamed(type).size;
        return Lot(line, start, start + size.x, size.z * depth);
      };
      const auto lot_for = [&](Name type) { return lot_at(type, from); };
      const Name type = Unrepeated(dresser, alternatives, chosen, lot_for, {}, kAcrossASideStreet);
      if (!Fits(dresser, block, lot_for(type))) continue;
      Build(dresser, type, ClearCorner(dresser, block, line, from, type, lot_at), height_scale);
      break;
    }
  }
}

/// Houses wall to wall between two distances, stretched or squeezed a little to fit exactly.
void BuildTerrace(Dresser& dresser, const Block& block, const Polyline& line, Vec2 span, TypeNames types,
                  TypeNames alternatives) {
  std::vector<Name> row;
  float width = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    const Name type = dresser.random.Pick(types);
    const float added = TypeNamed(type).size.x;
    if ((!row.empty() && row.back() == type) || width + added * kNarrowest > span.y - span.x) continue;
    row.push_back(type);
    width += added;
  }
  Name before;
  float from = span.x;
  for (size_t i = 0; i < row.size(); ++i) {
    const float to = from + TypeNamed(row[i]).size.x * Min((span.y - span.x) / width, kWidest);
    const auto lot_for = [&](Name type) { return Lot(line, from, to, TypeNamed(type).size.z); };
    const Name type = Unrepeated(dresser, alternatives, row[i], lot_for, before);
    TryBuild(dresser, block, type, lot_for(type), dresser.random.Range(0.96f, 1.08f));
    before = type;
    from = to;
  }
}

void BuildTerraces(Dresser& dresser, const Block& block, TypeNames types, TypeNames alternatives) {
  constexpr float kProbe = 0.2f;
  const float depth = TypeNamed(types[0]).size.z;
  for (const Frontage& frontage : block.frontages) {
    const Polyline& line = frontage.plot_line;
    const auto is_open = [&](float along) {
      return along + kProbe <= line.Length() && dresser.IsFree(Lot(line, along, along + kProbe, depth - 2, 1));
    };
    for (float from = 0; from < line.Length(); from += kProbe) {
      float to = from;
      while (is_open(to)) to += kProbe;
      if (to > from) BuildTerrace(dresser, block, line, {Max(from - kProbe, 0), to + kProbe}, types, alternatives);
      from = to;
    }
  }
}

void DressDowntown(Dresser& dresser, const Block& block) {
  constexpr Vec2 kPeak{170, 20};
  BuildCorners(
      dresser, block,
      [&](Vec2 corner) {
        const float rank = 1.12f - DistanceBetween(corner, kPeak) / 330 + dresser.random.Range(-0.4f, 0.25f);
        return rank < 0 ? dresser.random.Pick(kChambers)
                        : kTowers[ToInt(rank * std::size(kTowers)) % std::size(kTowers)];
      },
      kDowntownCorners);
  BuildTerraces(dresser, block, kChambers, kChambersOrOffices);
}

void DressTownBlock(Dresser& dresser, const Block& block, TypeNames types) {
  BuildCorners(
      dresser, block, [&](Vec2) { return dresser.random.Pick(types); }, types);
  BuildTerraces(dresser, block, types, types);
  dresser.Scatter(block.plot, kGardenTrees, 900, 4);
  dresser.Scatter(block.plot, kShrubs, 400, 1);
}

void DressResort(Dresser& dresser, const Block& block) {
  for (const Frontage& frontage : block.frontages) {
    for (float from = 6; from + 44 < frontage.plot_line.Length(); from += 6) {
      const auto lot_for = [&](Name type) {
        const Vec3 size = TypeNamed(type).size;
        return Lot(frontage.plot_line, from, from + size.x, size.z, 8);
      };
      const Name type = Unrepeated(dresser, kHotels, dresser.random.Pick(kHotels), lot_for);
      const Vec3 size = TypeNamed(type).size;
      const Footprint lot = lot_for(type);
      if (!dresser.TryPut(type, lot.centre, lot.yaw, &block.plot, 4)) continue;
      if (type == kHotels[0]) dresser.PutAt("SignHotel", FromXZ(lot.At({0, size.z / 2 - 1}), size.y + 1), lot.yaw);
      dresser.Pave({lot.At({0, size.z / 2 + 4}), {size.x - 8, 8}, lot.yaw}, Surface::kPaving, kLimestone);
      const Footprint pool{lot.At({0, -size.z / 2 - 9}), {22, 12}, lot.yaw};
      if (!dresser.IsFree(pool) || !Contains(block.plot, pool.At({0, -16}))) continue;
      dresser.Pave(pool, Surface::kPaving, kChalk);
      dresser.Put("Pool", pool.centre, pool.yaw);
      // Taking no turn of the random numbers leaves the rest of the island as it was.
      for (int i = 0; const float x : {-5.5f, 0.5f, 6.5f})
        dresser.Put(kParasols[i++ % 2], pool.At({x, -5.2f}), pool.yaw);
    }
  }
  dresser.Scatter(block.plot, std::array<Name, 1>{"Palm"}, 280, 2);
  dresser.Scatter(block.plot, kShrubs, 300, 0.5f);
}

/// Lays a house's paths, boundary and plants, and gives the spot of its post box, which waits until its neighbours'
/// hedges stand: one of theirs may end where it would have stood.
Footprint LayGarden(Dresser& dresser, const Block& block, const Polyline& line, Vec2 span, const Footprint& house,
                    bool has_garage) {
  const float front = house.size.y / 2, reach = line.DistanceTo(house.At({0, front}));
  const auto lay = [&](float x, float width, float from, float to, Surface surface, Color color) {
    dresser.Pave({house.At({x, front + (from + to) / 2}), {width, to - from}, house.yaw}, surface, color);
  };
  lay(5.7f, 4, has_garage ? -0.6f : 0, reach + 0.3f, Surface::kStone, kConcrete);
  const float kerb = reach + kPavementWidth;
  lay(5.7f, 4, kerb - kVergeWidth - 0.2f, kerb - 0.4f, Surface::kStone, kConcrete);
  dresser.Pave({house.At({1, front + 1.2f}), {5.3f, 1.4f}, house.yaw}, Surface::kPaving, kLimestone);

  const int boundary = dresser.random.RangeInt(0, 5);
  const float drive = (span.x + span.y) / 2 + 5.7f;
  if (boundary < 4)
    dresser.Fence(boundary < 2 ? "PicketFence" : "Hedge", line.Slice(span.x + 0.3f, drive - 2.3f).Offset(0.6f));
  const Polyline side({house.At({-10.8f, -front - 10}), house.At({-10.8f, front + 1})});
  if (Contains(block.plot, side.Start().point) && Contains(block.plot, side.End().point)) {
    dresser.Fence(boundary % 2 ? "PicketFence" : "Hedge", side);
  }
  for (const float x : {-7.f, -4.6f})
    dresser.TryPlant(dresser.random.Pick(kShrubs), house.At({x, front + 1.8f}), &block.plot);
  const Vec2 lawn = house.At({dresser.random.Range(-11, -7), front + 4.5f});
  if (dresser.random.Chance(0.5f)) dresser.TryPlant(dresser.random.Pick(kGardenTrees), lawn, &block.plot, 1);
  return {house.At({8.3f, front + reach - 0.7f}), {}, house.yaw};
}

void BuildDetached(Dresser& dresser, const Block& block, TypeNames types, float lot_width) {
  constexpr float kFromCorner = 4;
  std::vector<Footprint> post_boxes;
  for (const Frontage& frontage : block.frontages) {
    const Polyline& line = frontage.plot_line;
    for (float from = kFromCorner; from + lot_width < line.Length() - kFromCorner;) {
      const Name type = dresser.random.Pick(types);
      const Vec2 size = TypeNamed(type).size.XZ();
      const Footprint lot = Lot(line, from, from + lot_width, size.y, dresser.random.Range(7.5f, 9.5f));
      const bool is_free = dresser.IsFree({lot.At({0, 3}), size + Vec2{2, 8}, lot.yaw});
      if (is_free && dresser.TryPut(type, lot.centre, lot.yaw, &block.plot, 2.5f)) {
        post_boxes.push_back(LayGarden(dresser, block, line, {from, from + lot_width}, {lot.centre, size, lot.yaw},
                                       type.starts_with("House")));
        from += lot_width;
      } else {
        from += 2;
      }
    }
  }
  for (const Footprint& spot : post_boxes) dresser.TryPut("PostBox", spot.centre, spot.yaw, &block.plot);
}

void DressSuburb(Dresser& dresser, const Block& block) {
  BuildDetached(dresser, block, kHouses, 23);
  dresser.Scatter(block.plot, std::array<Name, 1>{"OakGrove"}, 700, 1);
  dresser.Scatter(block.plot, kGardenTrees, 340, 3.5f);
  dresser.Scatter(block.plot, kShrubs, 150, 0.5f);
}

void DressHill(Dresser& dresser, const Block& block) {
  if (DistanceBetween(Centroid(block.plot), terrain::kSummit) > 150) BuildDetached(dresser, block, kVillas, 42);
  dresser.Scatter(block.plot, std::array<Name, 3>{"PineGrove", "PineGrove", "OakGrove"}, 520, 1.5f);
  dresser.Scatter(block.plot, kHillTrees, 380, 3);
  dresser.Scatter(block.plot, std::array<Name, 4>{"Bush", "Bush", "Bush", "Boulder"}, 330, 0.5f);
}

void DressDocks(Dresser& dresser, const Block& block) {
  const bool is_tank_farm = Centroid(block.plot).y < -400;
  for (const Frontage& frontage : block.frontages) {
    for (float from = 6; from + 48 < frontage.plot_line.Length(); from += 8) {
      const Name type = !dresser.random.Chance(0.14f) ? dresser.random.Pick(kSheds)
                        : is_tank_farm                ? "Silos"
                                                      : "Factory";
      const Vec3 size = TypeNamed(type).size;
      const Footprint lot = Lot(frontage.plot_line, from, from + size.x, size.z, 10);
      if (!dresser.TryPut(type, lot.centre, lot.yaw, &block.plot, 5)) continue;
      dresser.Pave({lot.At({0, size.z / 2 + 5}), {size.x - 6, 10}, lot.yaw}, Surface::kAsphalt, kAsphalt.Shaded(1.45f));
    }
    dresser.Fence("Railing", frontage.plot_line.Offset(0.4f));
  }
  const Rect bounds = BoundsOf(block.plot);
  const Vec2 pitch = is_tank_farm ? Vec2{36, 36} : Vec2{15, 19};
  for (float x = bounds.x; x < bounds.High().x; x += pitch.x) {
    for (float z = bounds.y; z < bounds.High().y; z += pitch.y) {
      const Name type = is_tank_farm ? "Tank" : dresser.random.Pick(kStacks);
      if (dresser.random.Chance(0.7f)) dresser.TryPut(type, {x, z}, 0, &block.plot, 3);
    }
  }
  dresser.Scatter(block.plot, kYardClutter, 350, 0.3f);
}

}  // namespace

void DressPlots(Dresser& dresser) {
  for (const Block& block : dresser.plan.blocks) {
    switch (block.district) {
      case District::kDowntown:
        DressDowntown(dresser, block);
        break;
      case District::kOldTown:
        DressTownBlock(dresser, block, kOldTown);
        break;
      case District::kBrickQuarter:
        DressTownBlock(dresser, block, kTenements);
        break;
      case District::kBeach:
        DressResort(dresser, block);
        break;
      case District::kSuburb:
        DressSuburb(dresser, block);
        break;
      case District::kHill:
        DressHill(dresser, block);
        break;
      case District::kHarbour:
        DressDocks(dresser, block);
        break;
      default:
        break;
    }
  }
}

}  // namespace kestro::bake
