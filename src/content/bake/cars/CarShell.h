#pragma once

#include "content/bake/cars/CarSurface.h"

namespace kestro::bake {

enum class CarDetailLevel { kNear, kMiddle, kFar };

/// How far up the rear doors of a van their glass reaches, from the belt (0) to the roof (1).
inline constexpr float kRearDoorGlassHead = 0.68f;

/// A car's panels and glass. The doors and side windows are those of the right side, from the front.
struct CarShell {
  MeshBuilder body;
  MeshBuilder hood;
  std::vector<MeshBuilder> doors;
  std::vector<MeshBuilder> side_windows;
  MeshBuilder windscreen;
  MeshBuilder rear_window;
  MeshBuilder lining;   ///< The inside of the roof and its pillars.
  MeshBuilder hollows;  ///< The wheel wells, the floor pan, the engine bay and a load bed.
};

/// Samples the surface. Only the near level has a hood and doors of their own.
CarShell BuildCarShell(const CarSurface& surface, CarDetailLevel level);

}  // namespace kestro::bake
