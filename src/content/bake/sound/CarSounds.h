#pragma once

#include <array>
#include <string_view>

namespace kestro::bake {

class Output;

namespace car_sounds {
/// A horn of two notes. It loops.
struct Horn {
  std::string_view name;
  std::string_view path;
  float low_hz, high_hz;  ///< Even numbers, so that half a second holds whole cycles.
};
inline constexpr std::array<Horn, 4> kHorns = {{
    {"Town", "Sounds/Cars/HornTown.wav", 400, 502},
    {"Small", "Sounds/Cars/HornSmall.wav", 530, 534},
    {"Deep", "Sounds/Cars/HornDeep.wav", 312, 392},
    {"Air", "Sounds/Cars/HornAir.wav", 186, 222},
}};
inline constexpr std::array<std::string_view, 3> kCrashes = {"Sounds/Cars/Crash1.wav", "Sounds/Cars/Crash2.wav",
                                                             "Sounds/Cars/Crash3.wav"};
inline constexpr std::string_view kCrumple = "Sounds/Cars/Crumple.wav";  ///< What a heavy crash adds to those.
inline constexpr std::string_view kShatter = "Sounds/Cars/Shatter.wav";
inline constexpr std::string_view kExplosion = "Sounds/Cars/Explosion.wav";
inline constexpr std::string_view kFire = "Sounds/Cars/Fire.wav";  ///< A loop.
inline constexpr std::string_view kDoorOpen = "Sounds/Cars/DoorOpen.wav";
inline constexpr std::string_view kDoorShut = "Sounds/Cars/DoorShut.wav";
}  // namespace car_sounds

/// Those above, and each car's engine loop.
void BakeCarSounds(const Output& output);

}  // namespace kestro::bake
