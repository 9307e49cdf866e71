#include "content/bake/Generators.h"

#include <vector>

namespace kestro::bake {

std::span<const Generator> Generators() {
  // The slowest come first, so that they start first.
  static const std::vector<Generator> generators = {
      // One line each: {"name", BakeSomething},
  };
  return generators;
}

}  // namespace kestro::bake
