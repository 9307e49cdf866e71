#pragma once

#include <array>
#include <string_view>

/// What the music and menu generators write, for `AudioClip::Load`.
namespace kestro::sound_paths {

/// Stereo loops of about a minute.
inline constexpr std::array<std::string_view, 4> kMusic = {
    "Sounds/Music/HarbourLights.wav",
    "Sounds/Music/RingRoad.wav",
    "Sounds/Music/BeachWalk.wav",
    "Sounds/Music/NightShift.wav",
};

inline constexpr std::string_view kMenuFocus = "Sounds/Menu/Focus.wav";
inline constexpr std::string_view kMenuClick = "Sounds/Menu/Click.wav";
inline constexpr std::string_view kMenuBack = "Sounds/Menu/Back.wav";

}  // namespace kestro::sound_paths
