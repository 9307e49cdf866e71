#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "content/bake/Generators.h"

namespace kestro::bake {

/// The program `kestro-bake`: runs the generators that the arguments choose, side by side, and reports each as it
/// ends. Returns the exit code.
int RunBaker(std::span<const std::string_view> arguments, std::span<const Generator> generators, std::ostream& report);

}  // namespace kestro::bake
