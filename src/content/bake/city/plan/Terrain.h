#pragma once

#include "engine/math/Geometry.h"

/// The lie of the land: level but for the hill and the hump of the avenue's bridge.
namespace kestro::bake::terrain {

/// Heights are linear on the two triangles of each cell of a grid with this pitch (m). The diagonal runs from
/// south-west to north-east.
inline constexpr float kCell = 12.5f;
inline constexpr Vec2 kSummit{-620, 450};

/// Of a street's surface at this spot. Pavements and plots are a kerb higher.
float Height(Vec2 point);
/// Smooth across the cells.
Vec3 Normal(Vec2 point);
/// Whether the height is 0 all over the area.
bool IsLevel(const Rect& area);
inline Vec3 OnStreet(Vec2 point) { return FromXZ(point, Height(point)); }

}  // namespace kestro::bake::terrain
