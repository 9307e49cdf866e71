/*
 * Lays the city's ground in a TileSet as coloured bands, triangles and walls, from a street plan
 * and its scenery. Kerbs, medians and shores share one method: a cross-section is worked out at
 * two places along a line, and Join spans them with a band for each pair of neighbouring points.
 * BuildGround runs it all, from the roads to the soft shade under trees and houses. Lifts count
 * from the terrain, which TileSet adds: roads lie at 0, pavements and plots at kKerbHeight.
 * SlopeBreak alone shapes the shore's slope, so RockSlopeHeight agrees with the mesh.
 */
#include "content/bake/city/ground/Ground.h"

#include <algorithm>

#include "content/bake/city/Places.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Surface;
using places::kKerbHeight;
using places::kSeaLevel;

// Both are lifts like any other here, so below zero means below the level of the roads.
constexpr float kSeaBed = -7.5f;
constexpr float kDeckUnderside = -0.9f;
constexpr Color kTarmac = Color::Hex(0x78797e), kGutter = Color::Hex(0x67676b), kWeed = Color::Hex(0x4a5a50);

/// A cut across a strip, from left to right; a surface runs from each point to the next.
using Section = std::vector<GroundPoint>;

// Both sections need one point more than there are surfaces, in the same order from left to right;
// nothing checks this.
void Join(TileSet& tiles, std::span<const Surface> surfaces, const Section& from, const Section& to) {
  for (size_t i = 0; i < surfaces.size(); ++i) tiles.AddBand(surfaces[i], from[i], from[i + 1], to[i], to[i + 1]);
}

/// A strip between two parallels of a line.
void AddStrip(TileSet& tiles, Surface surface, const Polyline& line, Vec2 offsets, Vec2 lifts, Color left,
              Color right) {
  const auto lefts = line.Offset(offsets.x).Points(), rights = line.Offset(offsets.y).Points();
  // Both sides are indexed by the left one's count, so the two offsets of a line must have equally
  // many points.
  for (size_t i = 1; i < lefts.size(); ++i) {
    tiles.AddBand(surface, {lefts[i - 1], lifts.x, left}, {rights[i - 1], lifts.y, right}, {lefts[i], lifts.x, left},
                  {rights[i], lifts.y, right});
  }
}

void PaintLine(TileSet& tiles, const Polyline& line, float offset, Color color, float width = 0.15f) {
  // Six millimetres above the road, so that paint and asphalt do not share a plane.
  constexpr float kLift = 0.006f;
  AddStrip(tiles, kPaint, line, {offset - width / 2, offset + width / 2}, {kLift, kLift}, color, color);
}

void PaintDashes(TileSet& tiles, const Polyline& line, float offset) {
  constexpr float kDash = 3, kPitch = 9;
  // Half of what is left over goes before the first dash, so the row is centred. On 34 m, fmod(31,
  // 9) / 2 = 2: dashes start at 2, 11, 20 and 29, and the last ends at 32, 2 m short of the end. A
  // line shorter than one dash gets none.
  for (float start = std::fmod(line.Length() - kDash, kPitch) / 2; start + kDash <= line.Length(); start += kPitch) {
    PaintLine(tiles, line.Slice(start, start + kDash), offset, kRoadWhite.Shaded(0.92f));
  }
}

void PaintRoad(TileSet& tiles, const Road& road) {
  constexpr float kClearOfCrossings = 4.6f;
  const RoadProfile profile = road.Profile();
  const Polyline marked = road.middle.Slice(kClearOfCrossings, road.middle.Length() - kClearOfCrossings);
  // Lanes are counted outwards from the edge of the median, so this is the far edge of the last
  // lane, measured from the middle of the road.
  const float outer = profile.median + profile.lanes * profile.lane_width;
  if (road.road_class == RoadClass::kStreet) PaintDashes(tiles, marked, 0);
  // Positive offsets lie to the right, so running the line once each way paints both halves of the
  // road with the same sums.
  for (const Polyline& side : {marked, marked.Reversed()}) {
    // The stop line is a strip only 0.4 m long but nearly as wide as the lanes, 0.2 m short of
    // them on either side. With a median of 1.5 and an outer edge of 8.5, it is centred on 5 and
    // 6.6 wide, from 1.7 to 8.3.
    PaintLine(tiles, side.Slice(side.Length() - 0.4f, side.Length()), (outer + profile.median) / 2,
              kRoadWhite.Shaded(0.92f), outer - profile.median - 0.4f);
    if (road.road_class == RoadClass::kStreet) continue;
    PaintLine(tiles, side, profile.median - 0.12f, kRoadYellow);
    PaintDashes(tiles, side, profile.median + profile.lane_width);
    PaintLine(tiles, side, outer + 0.1f, kRoadWhite.Shaded(0.92f));
  }
}

void AddMedian(TileSet& tiles, const Polyline& middle) {
  constexpr float kHalfWidth = 1.45f, kKerbWidth = 0.3f, kNose = 2;
  const auto section = [&](float along, float width) {
    const Station station = middle.At(along);
    // Held at zero, since at the pointed ends, where the width is 0, the inner points would
    // otherwise cross over to the other side. There the lift is 0 too, so the whole section
    // shrinks to one point on the road.
    const float top = Max(width - 0.06f, 0), bed = Max(width - kKerbWidth, 0), lift = width > 0 ? kKerbHeight : 0;
    // The points at the edges of the bed come twice, once as kerb and once as grass, so that the
    // colours meet sharply. The band between such twins has no area, and AddFace drops it.
    return Section{{station.Beside(-width), 0, kKerb},           {station.Beside(-top), lift, kKerb},
                   {station.Beside(-bed), lift, kKerb},          {station.Beside(-bed), lift, palette::kGrass},
                   {station.Beside(bed), lift, palette::kGrass}, {station.Beside(bed), lift, kKerb},
                   {station.Beside(top), lift, kKerb},           {station.Beside(width), 0, kKerb}};
  };
  constexpr Surface kSurfaces[] = {kStone, kStone, kStone, Surface::kGrass, kStone, kStone, kStone};
  // The cuts must follow each other along the line, so a median has to be longer than its two
  // noses, 4 m together.
  const Section cuts[] = {section(0, 0), section(kNose, kHalfWidth), section(middle.Length() - kNose, kHalfWidth),
                          section(middle.Length(), 0)};
  for (int i = 0; i < 3; ++i) Join(tiles, kSurfaces, cuts[i], cuts[i + 1]);
}

/// A low wall on the left of a line, at the back of a pavement.
void AddParapet(TileSet& tiles, Vec2 from, Vec2 to) {
  constexpr float kTop = kKerbHeight + 0.95f;
  const Vec2 inwards = -RightOf((to - from).Normalized()) * 0.35f;
  const GroundPoint a{from, kTop, kLimestone}, b{to, kTop, kLimestone};
  const GroundPoint inner_a{from + inwards, kTop, kLimestone}, inner_b{to + inwards, kTop, kLimestone};
  tiles.AddBand(kStone, inner_a, a, inner_b, b);
  // AddWall faces the left of its direction. The inner side therefore runs forwards, the outer one
  // backwards, and the ends run so that they face away from the wall's middle.
  for (const auto& [start, end] : {std::pair{inner_a, inner_b}, {b, a}, {a, inner_a}, {inner_b, b}}) {
    tiles.AddWall(start, end, kKerbHeight, kLimestone.Shaded(0.8f));
  }
}

/// The wall that drops to the water on the right of a line: all the way, or as deep as a bridge's deck.
void AddQuayWall(TileSet& tiles, Vec2 from, Vec2 to, bool is_deck) {
  // Run from `to` back to `from`, because a wall faces the left of its direction and this one must
  // face the water on the right.
  tiles.AddWall({to, kKerbHeight, kLimestone}, {from, kKerbHeight, kLimestone}, is_deck ? kDeckUnderside : kSeaBed,
                is_deck ? kLimestone.Shaded(0.7f) : kWeed);
}

void AddRoad(TileSet& tiles, const Road& road) {
  const float half_width = road.Profile().half_width;
  // Two halves rather than one strip, so that the colour can go from gutter at one kerb to tarmac
  // in the middle and back to gutter at the other.
  AddStrip(tiles, Surface::kAsphalt, road.middle, {-half_width, 0}, {}, kGutter, kTarmac);
  AddStrip(tiles, Surface::kAsphalt, road.middle, {0, half_width}, {}, kTarmac, kGutter);
  PaintRoad(tiles, road);
  if (const auto median = road.Median()) AddMedian(tiles, *median);
  if (!road.is_bridge) return;
  // Each end is taken as the start of a line that leads onto the bridge, so that a wall drawn from
  // left to right faces in under the span. Its top, at -0.2, is hidden between the road at 0 and
  // the deck's underside at -0.9.
  for (const Station abutment : {road.middle.Start(), road.middle.Reversed().Start()}) {
    const float reach = half_width + kPavementWidth;
    tiles.AddWall({abutment.Beside(-reach), -0.2f, kLimestone}, {abutment.Beside(reach), -0.2f, kLimestone}, kSeaBed,
                  kWeed);
  }
}

// A fan of triangles round the junction's position, so each edge of the outline must be in plain
// view from there.
void AddJunction(TileSet& tiles, const Junction& junction) {
  const auto point = [&](size_t index) {
    const Vec2 spot = junction.outline[index % junction.outline.size()];
    // The spots are compared exactly, so a mouth's point must be in the outline unchanged to be
    // found. It is given tarmac to match the middle of a road's end; the other corners are gutter.
    const bool is_mouth = std::ranges::any_of(junction.arms, [&](const Arm& arm) { return arm.mouth.point == spot; });
    return GroundPoint{spot, 0, is_mouth ? kTarmac : kGutter};
  };
  for (size_t i = 0; i < junction.outline.size(); ++i) {
    tiles.AddTriangle(Surface::kAsphalt, {junction.position, 0, kTarmac}, point(i), point(i + 1));
  }
}

bool HasLawnVerge(District district) {
  return district == District::kSuburb || district == District::kHill || district == District::kPark;
}

void AddPavement(TileSet& tiles, const StreetPlan& plan, const Block& block) {
  constexpr float kEdgingWidth = 0.14f;
  const Color edging = kKerb.Shaded(0.94f);
  const Color slabs = block.district == District::kOldTown ? Color::Hex(0xdcc8ac) : palette::kPaving.Shaded(1.06f);
  for (size_t i = 0; i < block.pavement.size(); ++i) {
    // The pavement is a closed ring: the last point joins the first. Each stretch takes its road
    // and its verge from the point where it starts.
    const PavementPoint &from = block.pavement[i], &to = block.pavement[(i + 1) % block.pavement.size()];
    // A negative index means that no road runs alongside, and such a stretch has no lawn.
    const bool is_lawn = from.road >= 0 && HasLawnVerge(block.district);
    const Color verge = is_lawn ? palette::kGrass : slabs * Color{0.88f, 0.86f, 0.86f};
    const auto section = [&](const PavementPoint& point) {
      // True metres only where kerb and back are kPavementWidth apart. Where a corner pulls them
      // further apart, the strips widen in proportion and still meet their neighbours.
      const auto at = [&](float metres) { return Lerp(point.kerb, point.back, metres / kPavementWidth); };
      // Nine points for the eight surfaces below. Where a spot is given twice, the colour or the
      // surface changes at a hard edge.
      return Section{{at(0), 0, kKerb.Shaded(0.75f)},
                     {at(0.07f), kKerbHeight, kKerb},
                     {at(0.32f), kKerbHeight, kKerb.Shaded(1.08f)},
                     {at(0.32f), kKerbHeight, verge},
                     {at(kVergeWidth), kKerbHeight, verge},
                     {at(kVergeWidth), kKerbHeight, edging},
                     {at(kVergeWidth + kEdgingWidth), kKerbHeight, edging},
                     {at(kVergeWidth + kEdgingWidth), kKerbHeight, slabs},
                     {point.back, kKerbHeight, slabs}};
    };
    // The verge is parted from the walk by a row of edging stones, so that its darker paving reads as laid so, and
    // not as a shadow with a ruled edge.
    const Surface surfaces[] = {kStone, kStone, kStone, is_lawn ? Surface::kGrass : Surface::kPaving,
                                kStone, kStone, kStone, Surface::kPaving};
    Join(tiles, surfaces, section(from), section(to));
    // Two equal back points have no direction between them to build a wall along, so they are
    // passed over.
    if (block.district == District::kWater && from.back != to.back) {
      AddParapet(tiles, from.back, to.back);
      // The index is tested before it is used. A stretch without a road gets a wall down to the
      // sea bed.
      AddQuayWall(tiles, from.back, to.back, from.road >= 0 && plan.roads[from.road].is_bridge);
    }
  }
}

/// How far rocks stand proud of an even slope at a point of the shore, or sink below it: -0.5..0.5.
float Roughness(const ShorePoint& point) {
  if (point.profile.kind != ShoreKind::kRocks) return 0;
  // The noise depends only on the foot of the point, rounded to whole units, so two stretches that
  // share a point agree on its roughness and leave no gap.
  return CellNoise(RoundToInt(point.foot.point.x), RoundToInt(point.foot.point.y)) - 0.5f;
}

/// Where the slope of the shore breaks, as a share of its run, and how high it is there.
Vec2 SlopeBreak(const ShorePoint& point) {
  const float rough = Roughness(point);
  // For a roughness of -0.5..0.5 the break lies at 0.4..0.9 of the run and at a height of
  // -3.65..-1.15; an even slope has 0.65 and -2.4. The share stays clear of 0 and 1, by which
  // RockSlopeHeight would divide by zero.
  return {0.65f + 0.5f * rough, -2.4f + 2.5f * rough};
}

/// From the pavement to the sea bed. Rocks are roughened point by point.
Section ShoreSection(const ShorePoint& point, ShoreKind kind) {
  // The shape comes from the point's own profile, but the colours from `kind`, that of the stretch
  // being built. Thus neighbouring stretches meet at the same points while each keeps its own
  // colours to the end.
  const auto [own_kind, width, run] = point.profile;
  const float rough = Roughness(point);
  const Vec2 slope_break = SlopeBreak(point);
  const Color land = CoverOf(kind).color,
              slope = kind == ShoreKind::kBeach ? palette::kSand.Shaded(0.97f) : kGranite.Shaded(0.95f + 0.4f * rough);
  const Color wet = kind == ShoreKind::kBeach ? slope * Color{0.82f, 0.8f, 0.76f} : kWeed.Shaded(1.2f);
  return {{point.Out(0), kKerbHeight, land},   {point.Edge(), kKerbHeight, land},
          {point.Edge(), kKerbHeight, slope},  {point.Out(width + run * slope_break.x), slope_break.y, slope},
          {point.Waterline(), kSeaLevel, wet}, {point.Out(width + run * 1.5f), kSeaBed, wet}};
}

void AddShore(TileSet& tiles, const StreetPlan& plan) {
  for (size_t i = 0; i < plan.shore.size(); ++i) {
    // The shore is a closed ring as well, and the kind of the first point holds for the whole
    // stretch.
    const ShorePoint &from = plan.shore[i], &to = plan.shore[(i + 1) % plan.shore.size()];
    const ShoreKind kind = from.profile.kind;
    const Surface slope = kind == ShoreKind::kBeach   ? Surface::kSand
                          : kind == ShoreKind::kRocks ? Surface::kRock
                                                      : kStone;
    if (!from.on_bridge) {
      Join(tiles, std::array{CoverOf(kind).surface, slope, slope, slope, slope}, ShoreSection(from, kind),
           ShoreSection(to, kind));
    }
    // One steep end is enough for a quay wall, but a parapet needs both ends narrow. Runs of 2 and
    // 8 give a wall; widths of 2 and 8 give no parapet.
    if (Min(from.profile.run, to.profile.run) < 3) AddQuayWall(tiles, from.Edge(), to.Edge(), from.on_bridge);
    if (Max(from.profile.width, to.profile.width) < 3) AddParapet(tiles, from.foot.point, to.foot.point);
  }
}

/// Keeps trees and houses from floating where the sun's shadows are switched off.
void AddShade(TileSet& tiles, const Placement& placement) {
  constexpr float kLift = kKerbHeight + 0.045f;
  const ObjectType& type = *placement.type;
  const Footprint ground = placement.Ground();
  const bool is_grove = type.name.ends_with("Grove");
  // A house collides as its box and its porch posts, and stands on the box all the same.
  const bool boxed = type.solid == ObjectType::Solid::kBox || (type.hit && !type.IsRound());
  if (is_grove || (type.kind == ObjectType::Kind::kTree && type.map_color.a > 0)) {
    const float radius = is_grove ? ground.size.x * 0.75f : 3.8f * placement.scale.x;
    // The inner ring is the centre six times over, so the shade is darkest in the middle and fades
    // out to the circle.
    tiles.AddShade(Polygon(6, ground.centre), Circle(ground.centre, radius, 6), kLift, 0.42f);
  } else if (boxed && !type.GivesWay()) {
    // Full darkness begins 0.8 inside the footprint, so no light gap shows along the walls, and
    // fades to nothing 2.4 outside it.
    tiles.AddShade(ground.Grown(-0.8f).Corners(), ground.Grown(2.4f).Corners(), kLift, 0.36f);
  }
}

}  // namespace

Cover CoverOf(District district) {
  switch (district) {
    case District::kDowntown:
      return {Surface::kPaving, palette::kPaving};

    case District::kHarbour:
      return {kStone, kConcrete.Shaded(0.94f)};
    default:
      return {Surface::kGrass, palette::kGrass};
  }
}

float RockSlopeHeight(const ShorePoint& point, float share) {
  const Vec2 slope_break = SlopeBreak(point);
  if (share < slope_break.x) return Lerp(kKerbHeight, slope_break.y, share / slope_break.x);
  return Lerp(slope_break.y, kSeaLevel, (share - slope_break.x) / (1 - slope_break.x));
}

// This is the strip of land before the slope, not the slope itself: concrete on a quay, and grass
// above beaches and rocks alike, since kCoast falls to the default.
Cover CoverOf(ShoreKind shore) { return CoverOf(shore == ShoreKind::kQuay ? District::kHarbour : District::kCoast); }

TileSet BuildGround(const StreetPlan& plan, const Scenery& scenery) {
  TileSet tiles;
  for (const Road& road : plan.roads) AddRoad(tiles, road);
  for (const Junction& junction : plan.junctions) AddJunction(tiles, junction);
  for (const Block& block : plan.blocks) {
    AddPavement(tiles, plan, block);
    // These blocks keep their pavement but get no plot.
    if (block.district == District::kCoast || block.district == District::kWater) continue;
    tiles.AddArea(CoverOf(block.district).surface, block.plot, kKerbHeight, CoverOf(block.district).color);
  }
  AddShore(tiles, plan);
  for (const Patch& patch : scenery.patches)
    tiles.AddArea(patch.surface, patch.outline, patch.Lift(), patch.color, patch.layer);
  for (const Placement& placement : scenery.placements) AddShade(tiles, placement);
  return tiles;
}

}  // namespace kestro::bake
