#pragma once

#include "content/bake/city/ground/TileSet.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/toolkit/ModelFile.h"
#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {

struct Scenery;

/// Roads, pavements, plots, quays, bridges and the shore, at their places in the world.
TileSet BuildGround(const StreetPlan& plan, const Scenery& scenery);
/// The island from above, north up: the minimap, and the look of the ground beyond the loaded tiles.
Painter PaintMap(const StreetPlan& plan, const Scenery& scenery);
/// The nodes "FarGround", a coarse island that wears the map picture, and "MiniMap", a flat square as large.
ModelFile BuildFarGround(const StreetPlan& plan);
/// The node "Sea": level at 0, and paler along the shore.
ModelFile BuildSea(const StreetPlan& plan);

/// The height of the ground on the rocks of a shore, `share` of the way from the top of their slope to the water.
float RockSlopeHeight(const ShorePoint& point, float share);

/// What covers the plots of a district.
struct Cover {
  Surface surface;
  Color color;
};
Cover CoverOf(District district);
Cover CoverOf(ShoreKind shore);

}  // namespace kestro::bake
