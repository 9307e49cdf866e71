#pragma once

#include "content/bake/city/Textures.h"

namespace kestro::bake {

class Output;

/// Pictures of the island for the loading screen.
void BakeViews(const Textures& textures, const Output& output);

}  // namespace kestro::bake
