/*
 * Builds the meshes of city objects from blocks, bars, skins and caps, and works out the boxes
 * that enclose such shapes. Plain pieces have their texture coordinates collapsed onto one white
 * spot, while a building's walls and roofing keep theirs and go in through `AddAsIs`; both end up
 * in the same mesh. The bounds functions draw nothing but repeat the drawing methods' geometry, so
 * the two must change together. `Storeys` returns the height at which the next storeys or a roof
 * can start.
 */
#include "content/bake/city/models/Assembly.h"

#include <algorithm>

namespace kestro::bake {
namespace {

// Only the rows get a margin. Along x a band may run past the sheet's width, as a high first unit
// or bay makes it do, so the texture has to repeat that way.
Rect OnSheet(Rect pixels) {
  constexpr float kMargin = 1;  // Keeps the neighbouring band from bleeding in.
  return {pixels.x / sheet::kWidth, (pixels.y + kMargin) / sheet::kHeight, pixels.width / sheet::kWidth,
          (pixels.height - 2 * kMargin) / sheet::kHeight};
}

// Rounds to whole units, so that none is cut at a corner: a wall 2.6 widths long shows 3, slightly
// squeezed, and one 0.3 long still shows 1.
int CountAlong(Vec2 from, Vec2 to, float width) { return std::max(1, RoundToInt(DistanceBetween(from, to) / width)); }

}  // namespace

Polygon Plan(Vec2 size, Vec2 centre, float chamfer) {
  const Polygon corners = Footprint{centre, size}.Corners();
  if (chamfer <= 0) return corners;
  Polygon plan;
  // Each corner gives way to two points, one towards the corner before it and one towards the
  // next, which keeps the order and yields eight. The chamfer must stay below half the shorter
  // side: at 3 on a 10 by 6 plan, the points on the short sides already coincide.
  for (size_t i = 0; i < 4; ++i) {
    for (const size_t neighbour : {(i + 3) % 4, (i + 1) % 4}) {
      plan.push_back(corners[i] + (corners[neighbour] - corners[i]).Normalized() * chamfer);
    }
  }
  return plan;
}

void Assembly::Add(MeshBuilder piece, Color color, Vec3 position, Vec3 euler) {
  mesh_.Add(piece.Paint(color).MapInto({white_.x, white_.y, 0, 0}), position, Quat::FromEuler(euler));
}

void Assembly::Block(Vec3 base, Vec3 size, Color color) {
  const Polygon plan = Plan(size.XZ(), base.XZ());
  Skin(plan, base.y, plan, base.y + size.y, color);
  Cap(plan, base.y + size.y, color);
}

// Within about 8 degrees of vertical, up is too nearly parallel to the bar to orient its section,
// so forward takes its place. The ends are then found by their normals, which lie along the bar,
// while those of the long sides stand square to it.
void Assembly::Bar(Vec3 from, Vec3 to, float thickness, Color color) {
  const Vec3 along = (to - from).Normalized();
  MeshBuilder bar = Beam(from, to, Vec2::kOne * thickness, std::abs(along.y) > 0.99f ? Vec3::kForward : Vec3::kUp);
  bar.Extract([&](const Triangle& face) { return std::abs(Dot(bar.FaceNormal(face), along)) > 0.9f; });
  Add(std::move(bar), color);
}

void Assembly::Column(Vec3 base, float bottom_radius, float top_radius, float height, Color color, int sides) {
  MeshBuilder column = Cone(bottom_radius, top_radius, height, sides);
  // Takes away the underside. The limit is strict so that the sides of a column that widens
  // upwards stay, though they lean downwards too.
  column.Extract([&](const Triangle& face) { return column.FaceNormal(face).y < -0.99f; });
  Add(std::move(column), color, base);
}

void Assembly::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, std::optional<Rect> region) {
  mesh_.SetBrush("", color).AddQuad(a, b, c, d, region.value_or(Rect{white_.x, white_.y, 0, 0}));
}

void Assembly::Cap(const Polygon& plan, float height, Color color) {
  MeshBuilder cap;
  for (const auto& [a, b, c] : Tessellate(plan))
    cap.AddTriangle(FromXZ(a, height), FromXZ(b, height), FromXZ(c, height));
  Add(std::move(cap), color);
}

// Corners are paired by index, so both plans must start at the same corner and run the same way
// round. Clockwise plans give walls that face outwards. Equal heights are fine and give a level
// ring, as under a pitched roof's eaves.
void Assembly::Skin(const Polygon& lower, float bottom, const Polygon& upper, float top, Color color) {
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    Quad(FromXZ(lower[next], bottom), FromXZ(upper[next], top), FromXZ(upper[i], top), FromXZ(lower[i], bottom), color);
  }
}

namespace {

// Shared by the roofs and their bounds, so that a change here moves both.
constexpr float kRoofRimJut = 0.35f, kParapet = 1;       // (m)
constexpr float kEavesOverhang = 0.5f, kFascia = 0.22f;  // (m)

}  // namespace

Bounds PlanBounds(const Polygon& plan, float bottom, float top) {
  Bounds box = Bounds::Empty();
  for (const Vec2 corner : plan) {
    box.Include(FromXZ(corner, bottom));
    box.Include(FromXZ(corner, top));
  }
  return box;
}

Bounds CorniceBounds(const Polygon& plan, float bottom, float height, float jut) {
  return PlanBounds(Inset(plan, -jut), bottom, bottom + height);
}

Bounds FlatRoofBounds(const Polygon& plan, float height) {
  return PlanBounds(Inset(plan, -kRoofRimJut), height, height + kParapet);
}

Bounds BlockBounds(Vec3 base, Vec3 size) { return Bounds::Around(base + Vec3::kUp * (size.y / 2), size); }

// A tapering column needs the wider of its two radii here.
Bounds ColumnBounds(Vec3 base, float radius, float height) {
  return BlockBounds(base, {2 * radius, height, 2 * radius});
}

// Slices run evenly from the foot's lowest point to the head's highest, and each box joins two
// neighbouring ones. With 3 steps, from a half-width of 6 at height 0 to a ridge of 0 at height 9,
// the boxes reach up to 3, 6 and 9 with half-widths of 6, 4 and 2.
std::vector<Bounds> TaperBounds(const Bounds& foot, const Bounds& head, int steps) {
  const auto slice = [&](float along) {
    const float y = Lerp(foot.min.y, head.max.y, along);
    return Bounds{Lerp(foot.min, head.min, along).WithY(y), Lerp(foot.max, head.max, along).WithY(y)};
  };
  std::vector<Bounds> boxes;
  for (int step = 0; step < steps; ++step) {
    Bounds box = slice(static_cast<float>(step) / steps);
    box.Include(slice(static_cast<float>(step + 1) / steps));
    boxes.push_back(box);
  }
  return boxes;
}

// `steps` must be at least 1, as the first box is lowered to the eaves afterwards. The ridge's
// length follows the same formula as in `PitchedRoof`.
std::vector<Bounds> PitchedRoofBounds(const Footprint& area, float eaves, float rise, float hips, int steps) {
  const float half_ridge = area.size.x / 2 + kEavesOverhang - hips;
  const Bounds rim = PlanBounds(area.Grown(kEavesOverhang).Corners(), eaves + kFascia, eaves + kFascia);
  Bounds ridge = Bounds::Empty();
  for (const float side : {-1.f, 1.f}) ridge.Include(FromXZ(area.At({side * half_ridge, 0}), eaves + rise));
  std::vector<Bounds> boxes = TaperBounds(rim, ridge, steps);
  // The eaves' soffit, under the fascia.
  boxes.front().min.y = eaves;
  return boxes;
}

void Assembly::Cornice(const Polygon& plan, float bottom, float height, float jut, Color color) {
  const Polygon outer = Inset(plan, -jut);
  Skin(plan, bottom, outer, bottom + height * 0.4f, color.Shaded(0.8f));
  Skin(outer, bottom + height * 0.4f, outer, bottom + height, color);
  Cap(outer, bottom + height, color);
}

// `PaintFacade` fills `kPlain` with white, so foundations, parapets and gables show their vertex
// colours alone and still share the walls' material.
Building::Building(Facade facade, int variant)
    : Assembly(FacadeMaterial(facade).name, {0.5f, sheet::kPlain.Center().y / sheet::kHeight}), variant_(variant) {}

void Building::Wall(Vec2 from, Vec2 to, float bottom, float top, Rect pixels, Color tint, float foot_shade) {
  MeshBuilder wall;
  // Starting at `to` makes the sheet run from the wall's end back to its start, which `ShopGlass`
  // has to follow. Only the two lower corners lie below `top`, so the foot's shade fades out up
  // the wall.
  wall.AddQuad(FromXZ(to, bottom), FromXZ(to, top), FromXZ(from, top), FromXZ(from, bottom), OnSheet(pixels));
  AddAsIs(wall.Paint([&](const Vertex& vertex) { return vertex.position.y < top ? tint.Shaded(foot_shade) : tint; }));
}

void Building::GroundFloor(const Polygon& plan, float height, Ground use, Color tint) {
  for (const GroundWall& wall : GroundWalls(plan, variant_)) {
    Rect band = use == Ground::kShops && wall.faces_front ? sheet::kShops : sheet::kEntrances;
    band.x = static_cast<float>(wall.first_unit) * sheet::kUnit;
    band.width = static_cast<float>(wall.units) * sheet::kUnit;
    Wall(wall.from, wall.to, 0, height, band, tint, 0.92f);
  }
  Skin(plan, -kFoundationDepth, plan, 0, palette::kGranite);
}

// `GroundFloor`, `ShopSigns` and `ShopGlass` all take their units from here, so signs and panes
// match the walls as drawn for the same plan and variant.
std::vector<Building::GroundWall> Building::GroundWalls(const Polygon& plan, int variant) {
  // Shops open onto the street that the building faces; its sides look onto alleys and neighbours, its back onto the
  // yard, and there a row of shop windows would make no sense.
  constexpr float kFacingFront = 0.3f;
  const Vec2 middle = Centroid(plan);
  std::vector<GroundWall> walls;
  for (size_t i = 0; i < plan.size(); ++i) {
    const Vec2 from = plan[i], to = plan[(i + 1) % plan.size()];
    // Vec2's y is the world's z, so the front is towards +z. On a centred 20 by 10 plan the front
    // wall scores 1 and the sides 0; a corner cut at 45 degrees on a square plan scores about 0.7
    // and gets shops too.
    walls.push_back({from, to, ((from + to) / 2 - middle).Normalized().y > kFacingFront,
                     variant * 3 + static_cast<int>(i) * 2, CountAlong(from, to, 2 * kBayWidth)});
  }
  return walls;
}

std::vector<std::string_view> Building::ShopSigns(Facade facade, int variant, const Polygon& plan) {
  std::vector<std::string_view> names;
  for (const GroundWall& wall : GroundWalls(plan, variant)) {
    for (int unit = wall.first_unit; wall.faces_front && unit < wall.first_unit + wall.units; ++unit) {
      const std::string_view name = ShopName(facade, unit);
      // Units past the sheet's eight wrap round in `ShopName`, so a long front can meet a name
      // twice. Facades without shops give empty names and so an empty list.
      if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

std::vector<Bounds> Building::ShopGlass(Facade facade, int variant, const Polygon& plan, float height) {
  // From just behind the wall to just before it, so that a shot meets the pane before the building's own box.
  constexpr float kBehind = 0.05f, kBefore = 0.03f;
  // The wall stretches the shops' band over its whole height, so `height` must be the one given to
  // `GroundFloor`.
  const float metres_up = height / sheet::kShops.height;
  std::vector<Bounds> panes;
  for (const GroundWall& wall : GroundWalls(plan, variant)) {
    if (!wall.faces_front) continue;
    // The sheet runs along the wall from its end back to its start, each unit stretched to an equal share of it.
    const Vec2 along = (wall.from - wall.to) / static_cast<float>(wall.units);
    const Vec2 out = (wall.from + wall.to) / 2 - Centroid(plan);
    const float facing = out.y > 0 ? 1 : -1;
    for (int unit = 0; unit < wall.units; ++unit) {
      // The namespace must be named, since the member function of the same name hides the free
      // one.
      for (const Rect& pane : bake::ShopGlass(facade, wall.first_unit + unit)) {
        const Vec2 start = wall.to + along * (static_cast<float>(unit) + pane.x / sheet::kUnit);
        const Vec2 end = wall.to + along * (static_cast<float>(unit) + (pane.x + pane.width) / sheet::kUnit);
        Bounds box = Bounds::Empty();
        for (const Vec2 corner : {start, end}) {
          // The depth is added along z alone, so a pane's box is thin only on a wall along x; on a
          // slanting one it also spans the slant.
          box.Include(Vec3{corner.x, pane.y * metres_up, corner.y - facing * kBehind});
          box.Include(Vec3{corner.x, (pane.y + pane.height) * metres_up, corner.y + facing * kBefore});
        }
        panes.push_back(box);
      }
    }
  }
  return panes;
}

float Building::Storeys(const Polygon& plan, float bottom, int count, Color tint) {
  // Walls go up in lifts as tall as the sheet's rows of windows, the last taking what is left. A
  // count of 0 draws nothing and returns `bottom`.
  for (int done = 0; done < count; done += sheet::kStoreys) {
    const int storeys = std::min(sheet::kStoreys, count - done);
    for (size_t i = 0; i < plan.size(); ++i) {
      const Vec2 from = plan[i], to = plan[(i + 1) % plan.size()];
      // Each lift starts elsewhere on the sheet, or a tower's lit windows would repeat.
      const float first_bay = static_cast<float>(variant_ * 4 + done / sheet::kStoreys * 5 + (done > 0 ? i * 3 : 0));
      // For variant 2, wall 1 of the second lift starts at bay 8 + 5 + 3 = 16. In the first lift
      // the walls all start at the same bay.
      const Rect band{first_bay * sheet::kBay, sheet::kUpper.y, CountAlong(from, to, kBayWidth) * sheet::kBay,
                      storeys * sheet::kBay};
      const float low = bottom + done * kStoreyHeight;
      Wall(from, to, low, low + storeys * kStoreyHeight, band, tint, done == 0 ? 0.88f : 1);
    }
  }
  return bottom + count * kStoreyHeight;
}

// On walls 20 high, the rim slopes out to 20.3, rises to 21 and falls inwards to the deck at 20.8.
void Building::FlatRoof(const Polygon& plan, float height, Color parapet, Color deck) {
  const Polygon outer = Inset(plan, -kRoofRimJut), inner = Inset(plan, 0.5f);
  Skin(plan, height, outer, height + 0.3f, parapet.Shaded(0.75f));
  Skin(outer, height + 0.3f, outer, height + kParapet, parapet);
  Skin(outer, height + kParapet, inner, height + kParapet - 0.2f, parapet);
  Cap(inner, height + kParapet - 0.2f, deck);
}

void Building::Roofing(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  constexpr float kPixelsPerMetre = sheet::kBay / kBayWidth;
  const Vec3 along = (d - a).Normalized();
  const Rect band = OnSheet(sheet::kRoof);
  MeshBuilder face;
  face.AddQuad(a, b, c, d);
  for (Vertex& vertex : face.vertices) {
    // Measuring along the eaves in metres, rather than using the quad's own u, keeps the tiles the
    // same size on long slopes and on hips that narrow to a point. `a` and `d` must therefore
    // differ.
    vertex.uv = {Dot(vertex.position, along) * kPixelsPerMetre / sheet::kWidth, band.y + vertex.uv.y * band.height};
  }
  AddAsIs(face.Paint(color));
}

void Building::PitchedRoof(const Footprint& area, float eaves, float rise, float hips, Color roofing, Color wall) {
  const Polygon walls = area.Corners(), rim = area.Grown(kEavesOverhang).Corners();
  Skin(walls, eaves, rim, eaves, palette::kChalk.Shaded(0.7f));
  Skin(rim, eaves, rim, eaves + kFascia, palette::kChalk);
  // On an area 12 long, no hips give 6.5, which puts the ridge's ends right above the rim and the
  // gables upright; hips of 3 give 3.5, and hips of 6.5 shrink the ridge to a point.
  const float half_ridge = area.size.x / 2 + kEavesOverhang - hips;
  const Vec3 left = FromXZ(area.At({-half_ridge, 0}), eaves + rise),
             right = FromXZ(area.At({half_ridge, 0}), eaves + rise);
  const auto low = [&](int corner) { return FromXZ(rim[corner], eaves + kFascia); };
  Roofing(low(0), left, right, low(3), roofing);
  Roofing(low(2), right, left, low(1), roofing);
  if (hips > 0) {
    // Repeating the ridge's end as two corners turns the quad into a triangle.
    Roofing(low(1), left, left, low(0), roofing);
    Roofing(low(3), right, right, low(2), roofing);
  } else {
    Quad(low(1), left, left, low(0), wall.Shaded(0.95f));
    Quad(low(3), right, right, low(2), wall.Shaded(0.95f));
  }
}

}  // namespace kestro::bake
