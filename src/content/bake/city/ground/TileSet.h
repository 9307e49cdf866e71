#pragma once

#include <map>

#include "content/bake/city/ground/Surfaces.h"
#include "content/bake/city/plan/Polyline.h"
#include "content/bake/toolkit/MeshBuilder.h"

namespace kestro::bake {

/// A corner of a face of the ground.
struct GroundPoint {
  Vec2 spot;
  float lift = 0;  ///< Above the terrain (m).
  Color color = Color::kWhite;
};

/// Takes the ground's faces as the plan draws them, drapes them over the terrain and cuts them into tiles.
class TileSet {
 public:
  using Tile = std::array<MeshBuilder, std::size(kSurfaceNames)>;

  /// Clockwise seen from above.
  void AddTriangle(Surface surface, const GroundPoint& a, const GroundPoint& b, const GroundPoint& c, int layer = 0);
  /// A piece of a strip, seen along it.
  void AddBand(Surface surface, const GroundPoint& left, const GroundPoint& right, const GroundPoint& next_left,
               const GroundPoint& next_right);
  /// Faces of a layer above 0 use the surface's material of that layer.
  void AddArea(Surface surface, const Polygon& outline, float lift, Color color, int layer = 0);
  /// Hangs from the line between two points down to `bottom`, and faces left of that line.
  void AddWall(const GroundPoint& from, const GroundPoint& to, float bottom, Color bottom_color);

  /// Darkens the ground between two outlines of as many corners, fading outwards. It is too slight to need cutting.
  void AddShade(const Polygon& inner, const Polygon& outer, float lift, float darkness);

  const std::map<std::pair<int, int>, Tile>& Tiles() const { return tiles_; }

 private:
  MeshBuilder& MeshAt(Vec2 spot, Surface surface);
  /// A convex face, whose lift and colour run evenly through three of its corners.
  void AddFace(Surface surface, const Polygon& whole, const GroundPoint& a, const GroundPoint& b, const GroundPoint& c,
               int layer = 0);

  std::map<std::pair<int, int>, Tile> tiles_;
};

/// The pieces of a convex polygon in each cell of a square grid that has a corner at (`origin`, `origin`).
std::vector<Polygon> CutByGrid(const Polygon& convex, float pitch, float origin);
/// The pieces of a convex polygon on each of which the terrain is flat.
std::vector<Polygon> CutByTerrain(const Polygon& convex);
/// Turns the colour of a lawn into patches of richer and drier green.
Color Meadow(Color lawn, Vec2 spot);

}  // namespace kestro::bake
