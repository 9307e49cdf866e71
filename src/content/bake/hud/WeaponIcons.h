#pragma once

#include "content/bake/toolkit/Output.h"

namespace kestro::bake {

/// "Hud/Weapon<name>.png" for each weapon: a white silhouette, twice as wide as high.
void BakeWeaponIcons(const Output& output);

}  // namespace kestro::bake
