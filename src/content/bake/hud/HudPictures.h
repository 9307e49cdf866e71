#pragma once

#include "content/bake/toolkit/Output.h"

namespace kestro::bake {

/// Overlays, wheel sectors, markers and weapon icons, under "Hud/".
void BakeHudPictures(const Output& output);

}  // namespace kestro::bake
