#pragma once

#include <span>

#include "content/bake/city/Textures.h"
#include "content/bake/toolkit/ModelFile.h"

// A building is one draw, so all its walls and roofs come from one sheet: bands that repeat sideways, one above the
// other, and a white patch for whatever takes only its vertex colour.
namespace kestro::bake {

enum class Facade { kRender, kBrick, kStone, kGlass, kOffice, kCottage, kWorks };
inline constexpr Facade kFacades[] = {Facade::kRender, Facade::kBrick,   Facade::kStone, Facade::kGlass,
                                      Facade::kOffice, Facade::kCottage, Facade::kWorks};

/// A sheet's layout in pixels.
namespace sheet {
inline constexpr float kWidth = 2048, kHeight = 1024;
inline constexpr float kBay = 128;   ///< A window and its share of wall, in both directions.
inline constexpr float kUnit = 256;  ///< A shop or an entrance.
inline constexpr int kStoreys = 4;
inline constexpr Rect kShops{0, 0, kWidth, 192};
inline constexpr Rect kEntrances{0, 192, kWidth, 192};
inline constexpr Rect kUpper{0, 384, kWidth, kStoreys* kBay};
inline constexpr Rect kRoof{0, 896, kWidth, 112};
inline constexpr Rect kPlain{0, 1008, kWidth, 16};
}  // namespace sheet

inline constexpr float kBayWidth = 3.2f, kStoreyHeight = 3.2f;  ///< Metres.

MaterialSpec FacadeMaterial(Facade facade);
/// The name over the shop in this unit of the sheet's row of shops, counting on across its edge as the sheet repeats;
/// none for a sheet whose ground floors are roller doors.
std::string_view ShopName(Facade facade, int unit);
/// The panes of the window and the door of the shop in this unit of a sheet's row of shops, in pixels from the unit's
/// lower left corner; none for a sheet whose ground floors are roller doors.
std::vector<Rect> ShopGlass(Facade facade, int unit);
void PaintFacade(Facade facade, Textures& textures);

}  // namespace kestro::bake
