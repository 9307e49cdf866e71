#pragma once

#include <string>
#include <string_view>

namespace kestro {

/// For `GroundLoader`: the low-detail ground; its child "MiniMap", which is switched off, holds the minimap's mesh.
inline constexpr std::string_view kFarGroundTemplate = "City/FarGround";
/// For `WaterSettings`, on an object at (0, `places::kSeaLevel`, 0).
inline constexpr std::string_view kSeaTemplate = "City/Sea";

/// An object type's template itself; the map loads its holder, "Objects/" + name.
std::string CityObjectTemplate(std::string_view type_name);

/// The ground's tiles, the map's object types and the two above.
void RegisterCity();

}  // namespace kestro
