#pragma once

#include <map>
#include <string>

#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {

/// Pictures by their paths in the data folder.
using Textures = std::map<std::string, Painter>;

}  // namespace kestro::bake
