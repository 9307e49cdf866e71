/*
 * Turns faces, bands, areas, walls and shade into meshes sorted by tile and surface. Bands and
 * areas come down to AddFace, which cuts a face first along the borders of the tiles and then
 * along the cells of the terrain, and lifts each corner onto the ground. Walls and shade skip that
 * cutting and go whole, or step by step, to the tile under their middle. Outlines handed to the
 * cutting functions must be convex, since the pieces are filled as fans.
 */
#include "content/bake/city/ground/TileSet.h"

#include "content/bake/city/plan/Terrain.h"
#include "content/bake/toolkit/ModelFile.h"
#include "engine/math/Random.h"

namespace kestro::bake {
namespace {

// Serves both for whole faces and for the pieces they are cut into: anything smaller is left out.
constexpr float kSmallestArea = 1e-5f;

void Keep(std::vector<Polygon>& pieces, Polygon piece) {
  if (piece.size() >= 3 && Area(piece) > kSmallestArea) pieces.push_back(std::move(piece));
}

/// Between each two of the lines where Dot(normal, p) is `origin` and a multiple of `pitch`.
std::vector<Polygon> CutIntoSlabs(const std::vector<Polygon>& polygons, Vec2 normal, float pitch, float origin) {
  std::vector<Polygon> slabs;
  for (const Polygon& polygon : polygons) {
    // How far the polygon reaches along the normal, which tells which lines can cross it.
    float low = kInfinity, high = -kInfinity;
    for (const Vec2 corner : polygon) {
      low = Min(low, Dot(normal, corner));
      high = Max(high, Dot(normal, corner));
    }
    Polygon rest = polygon;
    // Starts at the first line strictly above the lowest corner, so an edge that lies on a line
    // cuts off no empty piece. With a pitch of 200 and an origin of 100, a polygon from 50 to 350
    // is cut at 100 and 300, and one from 100 to 300 not at all.
    for (float line = origin + pitch * (FloorToInt((low - origin) / pitch) + 1); line < high; line += pitch) {
      // The slab below the line is finished; what lies above it goes on to the next line.
      Keep(slabs, Clip(rest, normal, line));
      rest = Clip(rest, -normal, -line);
    }
    Keep(slabs, std::move(rest));
  }
  return slabs;
}

}  // namespace

std::vector<Polygon> CutByGrid(const Polygon& convex, float pitch, float origin) {
  return CutIntoSlabs(CutIntoSlabs({convex}, {1, 0}, pitch, origin), {0, 1}, pitch, origin);
}

std::vector<Polygon> CutByTerrain(const Polygon& convex) {
  if (terrain::IsLevel(BoundsOf(convex))) return {convex};
  // The third cut runs along the diagonals where x - y is a multiple of the cell, so each piece
  // lies within one half of one cell.
  return CutIntoSlabs(CutByGrid(convex, terrain::kCell, 0), {1, -1}, terrain::kCell, 0);
}

Color Meadow(Color lawn, Vec2 spot) {
  // Depends on the place alone, so lawns that meet at a border have the same tint there.
  return lawn * Lerp(Color{0.86f, 0.94f, 0.95f}, Color{1.2f, 1.1f, 0.98f}, SmoothNoise(spot / 70 + Vec2{40, 40}));
}

MeshBuilder& TileSet::MeshAt(Vec2 spot, Surface surface) {
  // Rounding puts a tile's middle at a multiple of its size: tile 0 covers -100..100, and x = 130
  // belongs to tile 1.
  return tiles_[{RoundToInt(spot.x / kTileSize), RoundToInt(spot.y / kTileSize)}][static_cast<int>(surface)];
}

void TileSet::AddTriangle(Surface surface, const GroundPoint& a, const GroundPoint& b, const GroundPoint& c,
                          int layer) {
  AddFace(surface, {a.spot, b.spot, c.spot}, a, b, c, layer);
}

// The points a, b and c set the plane of lifts and colours, and `whole` is the outline to fill,
// which may reach beyond their triangle. Their order decides which way the face looks.
void TileSet::AddFace(Surface surface, const Polygon& whole, const GroundPoint& a, const GroundPoint& b,
                      const GroundPoint& c, int layer) {
  // For a triangle this also keeps the divisions by Cross(ab, ac) below away from zero.
  if (Area(whole) < kSmallestArea) return;
  const std::string material = layer == 0 ? "" : SurfaceMaterialSpec(surface, layer).name;
  const Vec2 ab = b.spot - a.spot, ac = c.spot - a.spot;
  const Vec3 facing = Cross(FromXZ(ab, b.lift - a.lift), FromXZ(ac, c.lift - a.lift)).Normalized();
  const auto vertex_at = [&](Vec2 spot) {
    // The shares of b and c at a spot: at b they are 1 and 0, at c 0 and 1, at a both 0. Outside
    // the triangle they simply run on, which gives a band's fourth corner its values.
    const float u = Cross(spot - a.spot, ac) / Cross(ab, ac), v = Cross(ab, spot - a.spot) / Cross(ab, ac);
    const Color color = a.color + (b.color - a.color) * u + (c.color - a.color) * v;
    // The terrain's tilt is added to the face's own: on level ground the normal is just `facing`,
    // and a level face on a hill takes the terrain's normal.
    return Vertex{FromXZ(spot, terrain::Height(spot) + a.lift + (b.lift - a.lift) * u + (c.lift - a.lift) * v),
                  (facing + terrain::Normal(spot) - Vec3::kUp).Normalized(), spot / MetresPerTexture(surface),
                  surface == Surface::kGrass ? Meadow(color, spot) : color};
  };
  // Lawns are cut finer, for their patches of colour.
  for (const Polygon& part : CutByGrid(whole, surface == Surface::kGrass ? kTileSize / 4 : kTileSize, kTileSize / 2)) {
    // The middle of a part is clear of the tile's borders, where a corner could be rounded to
    // either side.
    MeshBuilder& mesh = MeshAt(BoundsOf(part).Center(), surface);
    mesh.SetBrush(material);
    for (const Polygon& piece : CutByTerrain(part)) {
      const auto first = static_cast<uint32_t>(mesh.vertices.size());
      for (const Vec2 spot : piece) mesh.AddVertex(vertex_at(spot));
      for (uint32_t i = 2; i < piece.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
    }
    // AddWall and AddShade draw without setting a brush, so a layer's material must not be left
    // behind in the mesh.
    mesh.SetBrush("");
  }
}

void TileSet::AddBand(Surface surface, const GroundPoint& left, const GroundPoint& right, const GroundPoint& next_left,
                      const GroundPoint& next_right) {
  // On the hill a level band is cut as one face, which makes far fewer pieces than its two triangles would.
  const Polygon whole{left.spot, next_left.spot, next_right.spot, right.spot};
  const bool is_level = left.lift == right.lift && left.lift == next_left.lift && left.lift == next_right.lift;
  // AddFace never sees the colour of `right`, so it must equal that of `next_right`. The first
  // three corners must also hold over a third of the area, or their plane is poorly defined: in a
  // parallelogram they hold half, but none if the left side shrinks to a point, and then two
  // triangles are used.
  if (is_level && right.color == next_right.color && Area(std::span(whole).first(3)) > Area(whole) / 3) {
    return AddFace(surface, whole, left, next_left, next_right);
  }
  AddTriangle(surface, left, next_left, next_right);
  AddTriangle(surface, left, next_right, right);
}

void TileSet::AddArea(Surface surface, const Polygon& outline, float lift, Color color, int layer) {
  // An outline need not be convex, while AddFace asks for that, hence the triangles.
  for (const auto& [a, b, c] : Tessellate(outline))
    AddTriangle(surface, {a, lift, color}, {b, lift, color}, {c, lift, color}, layer);
}

// Fills only the ring between the outlines, from `darkness` inside to clear outside. Both need
// equally many corners in the same order, since they are paired by index. The terrain is sampled
// at the corners alone.
void TileSet::AddShade(const Polygon& inner, const Polygon& outer, float lift, float darkness) {
  constexpr Color kShade = Color::Hex(0x08121c);
  MeshBuilder& mesh = MeshAt(Centroid(outer), Surface::kShade);
  const auto vertex = [&](Vec2 spot, float alpha) {
    return mesh.AddVertex({FromXZ(spot, terrain::Height(spot) + lift), Vec3::kUp, {}, kShade.WithAlpha(alpha)});
  };
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    const uint32_t in = vertex(inner[i], darkness), out = vertex(outer[next], 0);
    mesh.AddTriangle(in, vertex(outer[i], 0), out);
    mesh.AddTriangle(in, out, vertex(inner[next], darkness));
  }
}

void TileSet::AddWall(const GroundPoint& from, const GroundPoint& to, float bottom, Color bottom_color) {
  const float length = DistanceBetween(from.spot, to.spot);
  // On level ground a step may be 50 long, but on a slope only 4, so that the wall follows the
  // hill: 30 m take one step or eight. A wall of no length takes none.
  const int steps = CeilToInt(length / (terrain::IsLevel(BoundsOf({from.spot, to.spot})) ? 50 : 4));
  const Vec2 along = (to.spot - from.spot).Normalized();
  for (int step = 0; step < steps; ++step) {
    MeshBuilder& mesh = MeshAt(Lerp(from.spot, to.spot, (step + 0.5f) / steps), Surface::kStone);
    const auto corner = [&](int end, bool is_top) {
      const float t = static_cast<float>(step + end) / steps;
      const Vec2 spot = Lerp(from.spot, to.spot, t);
      // The bottom too is measured from the terrain, so the foot of a wall rises and falls with
      // the ground.
      const float y = terrain::Height(spot) + (is_top ? Lerp(from.lift, to.lift, t) : bottom);
      // The wall faces the left of its direction. Its texture is placed by the spot's distance
      // along that direction, not by the step, so it runs on unbroken from one step to the next.
      return mesh.AddVertex({FromXZ(spot, y), FromXZ(-RightOf(along)), Vec2{Dot(spot, along), y * 2} / 4,
                             is_top ? Lerp(from.color, to.color, t) : bottom_color});
    };
    const uint32_t low = corner(1, false), high = corner(0, true);
    mesh.AddTriangle(low, corner(1, true), high);
    mesh.AddTriangle(low, high, corner(0, false));
  }
}

}  // namespace kestro::bake
