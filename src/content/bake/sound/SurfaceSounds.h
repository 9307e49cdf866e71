#pragma once

#include <string>
#include <string_view>

namespace kestro::bake {

class Output;

/// `surface` is "Asphalt", "Paving", "Grass", "Sand", "Metal", "Glass", "Wood", "Plastic" or "Rubber".
namespace surface_sounds {
std::string Step(std::string_view surface);
std::string Shot(std::string_view surface);
/// The loop of a sliding tyre.
std::string Tyre(std::string_view surface);
}  // namespace surface_sounds

void BakeSurfaceSounds(const Output& output);

}  // namespace kestro::bake
