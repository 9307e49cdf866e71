#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/platform/Format.h"

namespace kestro::bake {

class Output;

/// A gun's model has its origin in the middle of the grip, and its barrel along +z.
struct GunDesign {
  std::string_view name;
  Vec3 muzzle;
  float calibre;  ///< 1 for the pistol: scales the flash and deepens the report.
  int cost;

  std::string ModelPath() const { return Format("Models/Guns/{}.glb", name); }
  std::string SoundPath() const { return Format("Sounds/Weapons/{}.wav", name); }
};

inline constexpr GunDesign kPistol{"Gun", {0, 0.068f, 0.165f}, 1, 500};
inline constexpr GunDesign kSubMachineGun{"Uzi", {0, 0.072f, 0.25f}, 0.8f, 1500};
inline constexpr GunDesign kRifle{"Ak47", {0, 0.075f, 0.62f}, 1.5f, 4000};

inline constexpr std::array<std::string_view, 3> kPunchSounds = {
    "Sounds/Weapons/Punch0.wav", "Sounds/Weapons/Punch1.wav", "Sounds/Weapons/Punch2.wav"};
inline constexpr std::string_view kPickupSound = "Sounds/Weapons/Pickup.wav";
inline constexpr std::string_view kPickupMarker = "Models/Guns/Marker.glb";

/// The guns with their reports, the sounds of blows, and the pickups' marker.
void BakeWeapons(const Output& output);

}  // namespace kestro::bake
