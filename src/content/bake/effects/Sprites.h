#pragma once

#include <string_view>

namespace kestro::bake {

class Output;

/// The pictures of particles and marks. All are white or grey, to be tinted.
namespace sprites {
inline constexpr std::string_view kCloud = "Textures/Effects/Cloud.png";
inline constexpr std::string_view kFlame = "Textures/Effects/Flame.png";
inline constexpr std::string_view kShard = "Textures/Effects/Shard.png";
inline constexpr std::string_view kBulletHole = "Textures/Effects/BulletHole.png";
inline constexpr std::string_view kGlassHole = "Textures/Effects/GlassHole.png";
/// Tracks run along v, and repeat.
inline constexpr std::string_view kSkidMark = "Textures/Effects/SkidMark.png";
inline constexpr std::string_view kTread = "Textures/Effects/Tread.png";
}  // namespace sprites

void BakeSprites(const Output& output);

}  // namespace kestro::bake
