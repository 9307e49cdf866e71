#pragma once

#include "content/bake/cars/CarDesign.h"
#include "content/bake/toolkit/ModelFile.h"

namespace kestro::bake {

/// The nodes of a car's model that its template looks for. Where a name ends in "_", any name that starts so counts.
/// Panels, panes and lamps have their origin at the car's.
namespace car_node {
inline constexpr char kBody[] = "Body";
inline constexpr char kHood[] = "Hood";
inline constexpr char kDoor[] = "Door_";
inline constexpr char kHinge[] = "Hinge";  ///< Below the hood and each door, as is the latch.
inline constexpr char kLatch[] = "Latch";
inline constexpr char kPane[] = "Pane_";  ///< Below its door, when it has one.
inline constexpr char kHeadLamp[] = "HeadLamp_";
inline constexpr char kTailLamp[] = "TailLamp_";
inline constexpr char kGlow[] = "Glow";     ///< Below each lamp: the middle of its glass.
inline constexpr char kWheel[] = "Wheel_";  ///< At its centre at rest; a third of a metre in radius and width.
inline constexpr char kSeat[] = "Seat_";    ///< At the hips.
inline constexpr char kSteeringWheel[] = "SteeringWheel";
inline constexpr char kEngine[] = "Engine";
inline constexpr char kMiddle[] = "Middle";  ///< The whole car in one mesh, as is the far one.
inline constexpr char kFar[] = "Far";
inline constexpr char kShadow[] = "Shadow";
inline constexpr char kHitMesh[] = "HitMesh";  ///< What stops bullets, without the glass.
inline constexpr char kHull[] = "Hull";        ///< The points of the convex collider.
}  // namespace car_node

ModelFile BuildCarModel(const CarDesign& design);

/// Every car's model, and the textures that they share.
void BakeCars(const Output& output);

}  // namespace kestro::bake
