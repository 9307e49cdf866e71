#pragma once

#include "content/bake/cars/CarShell.h"

/// What is fitted to a car's shell, in the design's own coordinates.
namespace kestro::bake {

/// A right-hand wheel about the origin, with its axle along x.
MeshBuilder BuildWheel(const CarDesign::Wheels& wheels, CarDetailLevel level);
/// About the origin; the driver looks at it along +z.
MeshBuilder BuildSteeringWheel();
/// The hips of whoever sits on the right in that row.
Vec3 SeatPosition(const CarDesign& design, int row);
/// From the driver's hips.
inline constexpr Vec3 kSteeringWheelOffset{0, 0.34f, 0.45f};
inline constexpr float kSteeringWheelRadius = 0.17f;
/// The wheel's lean back from upright, about x (degrees).
inline constexpr float kSteeringColumnTilt = 20;
/// Floor, seats, dashboard and parcel shelf.
MeshBuilder BuildInterior(const CarSurface& surface);
/// Where the right-hand door of that row hangs, and where its handle is.
Vec3 DoorHinge(const CarSurface& surface, int door);
Vec3 DoorLatch(const CarSurface& surface, int door);

/// Gives the near level's hood and doors their gaps, insides, handles and mirrors.
void FinishPanels(const CarSurface& surface, CarShell& shell);
/// Adds the design's extras: bumpers, spoilers, loads and the like.
void AddExtras(const CarSurface& surface, CarDetailLevel level, CarShell& shell);

/// The right-hand lamps.
struct CarLamps {
  MeshBuilder head, tail;
};
/// Lays the design's fittings onto the panels, and returns the lamps among them apart.
CarLamps AddFittings(const CarDesign& design, CarDetailLevel level, CarShell& shell);

}  // namespace kestro::bake
