#pragma once

#include <span>
#include <string_view>

namespace kestro::bake {

class Output;

/// Writes one family of files. Generators run side by side, so none reads what another writes.
struct Generator {
  std::string_view name;
  void (*run)(const Output& output);
};

/// Everything that `kestro-bake` makes.
std::span<const Generator> Generators();

}  // namespace kestro::bake
