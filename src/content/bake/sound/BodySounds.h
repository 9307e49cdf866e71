#pragma once

#include <string_view>

namespace kestro::bake {

class Output;

/// A person being hit, from soft to hard.
namespace body_sounds {
inline constexpr std::string_view kBump = "Sounds/People/Bump.wav";
inline constexpr std::string_view kThump = "Sounds/People/Thump.wav";
inline constexpr std::string_view kSlam = "Sounds/People/Slam.wav";
}  // namespace body_sounds

void BakeBodySounds(const Output& output);

}  // namespace kestro::bake
