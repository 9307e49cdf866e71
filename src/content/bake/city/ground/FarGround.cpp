// The island from afar: its map picture, the coarse mesh that wears it, and the sea.
#include <algorithm>

#include "content/bake/city/Places.h"
#include "content/bake/city/ground/Ground.h"
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/toolkit/Palette.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

using namespace palette;
using places::kMapHalfSize;
using places::kSeaLevel;

/// Paints in metres.
class MapPainter {
 public:
  static constexpr int kSize = 2048;
  // 2048 pixels over 2400 m, about 0.85 to the metre.
  static constexpr float kPixelsPerMetre = kSize / (2 * kMapHalfSize);

  Painter picture{kSize, kSize, kSea};

  // The origin lands on pixel (1024, 1024), and (-1200, -1200) on (0, 0).
  static Vec2 ToPixels(Vec2 spot) { return (spot + Vec2::kOne * kMapHalfSize) * kPixelsPerMetre; }
  // The outline is taken by value because its corners are turned into pixels in place; the shift
  // is in metres.
  void Fill(Polygon outline, Color color, Vec2 shift = {}) {
    for (Vec2& corner : outline) corner = ToPixels(corner + shift);
    picture.FillPolygon(outline, color);
  }
  void Stroke(std::span<const Vec2> line, float width, Color color) {
    for (size_t i = 1; i < line.size(); ++i)
      picture.Line(ToPixels(line[i - 1]), ToPixels(line[i]), width * kPixelsPerMetre, color);
  }
  void Dot(Vec2 spot, float radius, Color color) {
    picture.FillCircle(ToPixels(spot), radius * kPixelsPerMetre, color);
  }
};

/// The surfaces' textures darken their colours by about this much.
constexpr float kTextureShade = 0.92f;
constexpr Color kShallows = Color::Hex(0x338ca8);

// The band of shallows is centred on the waterline and goes down first, so that the slopes painted
// next cover its landward part and leave the rest showing offshore.
void PaintShore(MapPainter& map, const StreetPlan& plan) {
  Polygon waterline;
  for (const ShorePoint& point : plan.shore) waterline.push_back(point.Waterline());
  // Stroke() joins only neighbouring points, so the ring is closed by repeating its first.
  waterline.push_back(waterline.front());
  map.Stroke(waterline, 50, kShallows);
  for (size_t i = 0; i < plan.shore.size(); ++i) {
    // Each piece overlaps the next, or the sea would show through the soft edges between them.
    const ShorePoint &from = plan.shore[i], &to = plan.shore[(i + 2) % plan.shore.size()];
    if (from.on_bridge) continue;
    const Color slope = from.profile.kind == ShoreKind::kBeach ? kSand : kGranite;
    map.Fill({from.Edge(), to.Edge(), to.Waterline(), from.Waterline()}, slope);
    map.Fill({from.Out(-6), to.Out(-6), to.Edge(), from.Edge()},
             CoverOf(from.profile.kind).color.Shaded(kTextureShade));
  }
}

// Each layer hides part of the one before. Kerb colour is laid wider than the roads, plots cover
// its inner edge, and the carriageways go over the middle, leaving pavements as the strips
// between. Junctions follow the roads to hide their ends, and medians and yellow lines come last.
void PaintStreets(MapPainter& map, const StreetPlan& plan) {
  constexpr Color kRoad = Color::Hex(0x616268);
  for (const Road& road : plan.roads)
    map.Stroke(road.middle.Points(), 2 * (road.Profile().half_width + kPavementWidth), kKerb);
  for (const Junction& junction : plan.junctions) map.Fill(Circle(junction.position, 16, 8), kKerb);
  for (const Block& block : plan.blocks) {
    Polygon kerb;
    for (const PavementPoint& point : block.pavement) kerb.push_back(point.kerb);
    map.Stroke(kerb, 2 * kPavementWidth, kKerb);
    // A coast block gets its pavement but no plot, so the shore already painted there stays
    // visible.
    if (block.district == District::kCoast) continue;
    map.Fill(block.plot,
             block.district == District::kWater ? kShallows : CoverOf(block.district).color.Shaded(kTextureShade));
  }
  for (const Road& road : plan.roads) map.Stroke(road.middle.Points(), 2 * road.Profile().half_width, kRoad);
  for (const Junction& junction : plan.junctions) map.Fill(junction.outline, kRoad);
  for (const Road& road : plan.roads) {
    if (const auto median = road.Median())
      map.Stroke(median->Points(), 2.4f, kGrass);
    else if (road.road_class != RoadClass::kStreet)
      map.Stroke(road.middle.Points(), 0.9f, kRoadYellow);
  }
}

void PaintScenery(MapPainter& map, const Scenery& scenery) {
  for (const Patch& patch : scenery.patches) map.Fill(patch.outline, patch.color.Shaded(kTextureShade));
  for (const Placement& placement : scenery.placements) {
    const ObjectType& type = *placement.type;
    const Footprint footprint = placement.Ground();
    // Clear is the default map colour, so a type shows on the map only if it sets one.
    if (type.map_color.a == 0) continue;
    if (type.IsRound()) {
      const bool is_tree = type.kind == ObjectType::Kind::kTree;
      // Every tree is a dot of 3 m radius whatever its size, and translucent, so that crowns which
      // overlap look denser.
      map.Dot(footprint.centre, is_tree ? 3 : footprint.size.x / 2, type.map_color.WithAlpha(is_tree ? 0.6f : 0.9f));
    } else {
      // The dark shape is larger than the one painted over it, which leaves a rim that sets the
      // object off from the ground.
      map.Fill(footprint.Grown(0.7f).Corners(), Color::kBlack.WithAlpha(0.3f));
      map.Fill(footprint.Grown(-0.4f).Corners(), Lerp(type.map_color, kConcrete, 0.25f));
    }
  }
}

/// The land on one side of the channel, clockwise.
Polygon Landmass(const StreetPlan& plan, float side) {
  // The outline joins two runs: the outer coast from one bridge to the other, then the channel's
  // bank back to the start.
  const auto is_ours = [&](Vec2 spot) { return Sign(spot.x - kChannelX) == side; };
  const size_t count = plan.shore.size();
  // The east side starts at a bridge point in the south, the west side at one in the north, so
  // that its coast comes as one unbroken run. The search ends only if the shore has such a point.
  size_t start = 0;
  while (!plan.shore[start].on_bridge || (plan.shore[start].foot.point.y < 0) != (side > 0)) ++start;
  Polygon land;
  // Every second shore point is enough for a mesh seen from afar.
  for (size_t i = 0; i < count; i += 2) {
    const ShorePoint& point = plan.shore[(start + i) % count];
    if (!point.on_bridge && is_ours(point.foot.point))
      land.push_back(point.Out(point.profile.width + point.profile.run * 0.7f));
  }
  Polygon bank;
  for (const Block& block : plan.blocks) {
    for (const Frontage& frontage : block.frontages) {
      if (block.district != District::kWater || plan.roads[frontage.road].is_bridge) continue;
      for (const Station& station : frontage.plot_line.Stations(60)) {
        if (is_ours(station.point)) bank.push_back(station.point);
      }
    }
  }
  // The bank's points come block by block, so they are sorted to lead on from the coast's end:
  // north to south on the east side, south to north on the west.
  std::ranges::sort(bank, {}, [&](Vec2 spot) { return -side * spot.y; });
  land.insert(land.end(), bank.begin(), bank.end());
  std::ranges::reverse(land);
  return land;
}

/// Stays under the real tiles where both are drawn.
Vec3 OnFarGround(Vec2 spot) {
  // Where the ground within 20 m west of the channel's side of the origin is not level, coarse
  // faces stray farther from the true height, so they are sunk deeper.
  const bool is_by_hill = spot.x < 0 && !terrain::IsLevel({spot.x - 20, spot.y - 20, 40, 40});
  return FromXZ(spot, terrain::Height(spot) - (is_by_hill ? 1.8f : 0.5f));
}

void AddFarFace(MeshBuilder& mesh, const Polygon& convex) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec2 spot : convex) mesh.AddVertex({OnFarGround(spot), terrain::Normal(spot)});
  // A fan about the first corner, which is right only for convex outlines: four corners give
  // triangles 0-1-2 and 0-2-3.
  for (uint32_t i = 2; i < convex.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void AddFarLand(MeshBuilder& mesh, const Polygon& land) {
  constexpr float kCoarse = 200, kFine = 40;
  for (const auto& [a, b, c] : Tessellate(land)) {
    for (const Polygon& part : CutByGrid({a, b, c}, kCoarse, 0)) {
      // Heights are taken only at corners, so sloping parts are cut again into 40 m cells to
      // follow the hill, while level ones stay large.
      const bool on_hill = !terrain::IsLevel(BoundsOf(part)) && Centroid(part).x < 0;
      for (const Polygon& piece : on_hill ? CutByGrid(part, kFine, 0) : std::vector<Polygon>{part})
        AddFarFace(mesh, piece);
    }
  }
  // A skirt drops from the rim to 1 m below sea level, so that no gap shows between the land's
  // edge and the water.
  for (size_t i = 0; i < land.size(); ++i) {
    const Vec3 from = OnFarGround(land[i]), to = OnFarGround(land[(i + 1) % land.size()]);
    mesh.AddQuad(to.WithY(kSeaLevel - 1), to, from, from.WithY(kSeaLevel - 1));
  }
}

}  // namespace

Painter PaintMap(const StreetPlan& plan, const Scenery& scenery) {
  MapPainter map;
  PaintShore(map, plan);
  PaintStreets(map, plan);
  PaintScenery(map, scenery);
  return std::move(map.picture);
}

ModelFile BuildFarGround(const StreetPlan& plan) {
  MeshBuilder ground;
  for (const float side : {-1.f, 1.f}) AddFarLand(ground, Landmass(plan, side));
  // The two landmasses stop at the channel, so each bridge is laid as a rectangle of its own,
  // longer by a pavement's width at either end to overlap them.
  for (const Road& road : plan.roads) {
    if (!road.is_bridge) continue;
    const Station from = road.middle.Start(), to = road.middle.End();
    const Vec2 along = to.point - from.point;
    const Vec2 size{2 * (road.Profile().half_width + kPavementWidth), along.Length() + 2 * kPavementWidth};
    AddFarFace(ground, Footprint{(from.point + to.point) / 2, size, YawOf(along)}.Corners());
  }
  // The minimap lays the picture over this mesh's bounds: two specks on the sea bed stretch them to the picture's.
  for (const float side : {-1.f, 1.f}) {
    // The specks lie at (-1200, -8, -1200) and (1200, -8, 1200), and their other corners point
    // inwards, so the bounds end exactly at the picture's edge.
    const Vec3 corner{side * kMapHalfSize, 2 * kSeaLevel, side * kMapHalfSize};
    ground.AddTriangle(corner, corner + Vec3::kBack * side, corner + Vec3::kLeft * side);
  }
  constexpr float kSize = 2 * kMapHalfSize;
  // This spans the same square as MapPainter::ToPixels(), so the picture falls where it was
  // painted. It comes after all the geometry, so that bridges and specks are mapped too.
  ground.MapPlane({-kMapHalfSize, 0, -kMapHalfSize}, Vec3::kRight / kSize, Vec3::kForward / kSize);

  ModelFile model;
  model.materials.push_back({.name = "FarGround", .texture = std::string(kMapPicturePath)});
  model.AddMesh("FarGround", ground.UseMaterial("FarGround"));
  model.AddMesh("MiniMap", Grid({kSize, kSize}).UseMaterial("FarGround"));
  return model;
}

ModelFile BuildSea(const StreetPlan& plan) {
  constexpr int kSectors = 96;
  constexpr float kShelf = 90, kHorizon = 9000;
  // The shader takes red as shallowness.
  constexpr Color kShoal{1, 0, 0}, kDeep{0, 0, 0};
  MeshBuilder sea;
  // Each sector adds four vertices along its bearing: 30 m inland of the shore's foot, so that
  // water reaches under the land, then at the waterline, at the shelf's end and at the horizon.
  // The triangles below count on this order.
  for (int sector = 0; sector < kSectors; ++sector) {
    const Vec2 outwards = Heading(360.f * sector / kSectors);
    const auto bearing_error = [&](const ShorePoint& point) { return AngleBetween(point.Waterline(), outwards); };
    const ShorePoint& shore = *std::ranges::min_element(plan.shore, {}, bearing_error);
    // A gentler shore has paler water: a run of 18 m gives a shallowness of 0.5, one of 45 m gives
    // 0.8.
    const Color shallows = Lerp(kDeep, kShoal, 0.3f + shore.profile.run / 90);
    const float coast = shore.Waterline().Length();
    sea.AddVertex({FromXZ(outwards * (shore.foot.point.Length() - 30)), Vec3::kUp, {}, shallows});
    sea.AddVertex({FromXZ(outwards * coast), Vec3::kUp, {}, shallows});
    sea.AddVertex({FromXZ(outwards * (coast + kShelf)), Vec3::kUp, {}, kDeep});
    sea.AddVertex({FromXZ(outwards * kHorizon), Vec3::kUp, {}, kDeep});
  }
  for (uint32_t sector = 0; sector < kSectors; ++sector) {
    for (uint32_t ring = 0; ring < 3; ++ring) {
      // The modulo closes the ring: sector 95 joins its vertices, from 380 on, to those of sector
      // 0.
      const uint32_t here = sector * 4 + ring, next = (sector + 1) % kSectors * 4 + ring;
      sea.AddTriangle(here, here + 1, next + 1);
      sea.AddTriangle(here, next + 1, next);
    }
  }
  // A little lower than the open sea, which overlaps both its ends under the bridges.
  sea.Add(Grid({300, 1660}).Paint(Lerp(kDeep, kShoal, 0.3f)), {kChannelX + 10, -0.05f, 0});

  ModelFile model;
  model.materials.push_back({.name = "Sea",
                             .shader = "Water",
                             .color = Color::Hex(0x17608a),
                             .colors = {{"_Shallow", Color::Hex(0x3fb5b8)}}});
  model.AddMesh("Sea", sea.UseMaterial("Sea"));
  return model;
}

}  // namespace kestro::bake
