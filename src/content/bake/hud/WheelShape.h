#pragma once

#include <string_view>

namespace kestro {

/// The ring of a wheel, in canvas units. A sector's picture shows the topmost one, centred on the ring's middle line.
struct WheelShape {
  std::string_view picture;  ///< The sector is "Hud/<picture>.png", and its lit form "Hud/<picture>Glow.png".
  int sectors;
  float radius;     ///< Of the middle line.
  float thickness;  ///< From the inner edge to the outer one.
  float side;       ///< Of the square picture.

  constexpr float InnerRadius() const { return radius - thickness / 2; }
};

inline constexpr WheelShape kSeatWheel{"SeatSector", 6, 150, 112, 224};
inline constexpr WheelShape kWeaponWheel{"WeaponSector", 8, 200, 128, 224};

}  // namespace kestro
