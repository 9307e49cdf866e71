#pragma once

#include <string>
#include <string_view>

#include "content/bake/city/Textures.h"

namespace kestro::bake {

struct MaterialSpec;

/// What the ground is made of. A tile's model has one node for each surface that it uses, under that name. Paint and
/// shade only lie on the others, and nothing collides with them.
enum class Surface { kAsphalt, kPaving, kStone, kGrass, kSand, kRock, kPaint, kShade };
inline constexpr std::string_view kSurfaceNames[] = {"Asphalt", "Paving", "Stone", "Grass",
                                                     "Sand",    "Rock",   "Paint", "Shade"};

inline constexpr float kTileSize = 200;
inline constexpr int kTileReach = 6;  ///< Tiles run from minus this to this, in both directions.

/// Open sea has no tile.
std::string TileModelPath(int x, int z);
inline constexpr std::string_view kFarGroundPath = "Models/City/FarGround.glb";
/// The far ground's node and material with the lamps' light from afar.
inline constexpr std::string_view kLampsFromAfarNode = "FarLamps", kLampsFromAfarMaterial = "FarLamps";
inline constexpr std::string_view kSeaPath = "Models/City/Sea.glb";
inline constexpr std::string_view kMapPicturePath = "Textures/City/Map.png";

/// Faces that lie a little above others of the ground, as the patches of a site do, are in a higher layer. Each layer
/// has its own materials, drawn nearer the eye by a depth offset, since a lift of a centimetre or two is lost in the
/// depth buffer's steps from about a hundred metres away. Shade lies over all layers.
inline constexpr int kGroundLayers = 3;

/// The textures are nearly white: the ground's colours are in its vertices.
MaterialSpec SurfaceMaterialSpec(Surface surface, int layer = 0);
float MetresPerTexture(Surface surface);
void PaintSurfaces(Textures& textures);

}  // namespace kestro::bake
