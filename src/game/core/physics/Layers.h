#pragma once

#include <cstdint>

/// The layers of scene objects: what they collide with, which rays meet them and which cameras draw them.
namespace kestro::layers {

inline constexpr int kDefault = 0;                  ///< People, props and everything else.
inline constexpr int kStatic = 1;                   ///< Ground and buildings.
inline constexpr int kIgnoreRaycast = 2;            ///< Rays pass unless they ask for this layer.
inline constexpr int kCar = 3;                      ///< Car bodies.
inline constexpr int kCarRespaum = 4;               ///< A respawning car, which passes through other cars.
inline constexpr int kUi = 5;                       ///< The interface.
inline constexpr int kCarDead = 6;                  ///< A car wrecked in a race.
inline constexpr int kWheelsIgnore = 7;             ///< Debris: wheels and the camera pass through it.
inline constexpr int kRayCast = 8;                  ///< Only shots meet it.
inline constexpr int kTriggers = 9;                 ///< Sensors, which notice what moves and not the static world.
inline constexpr int kIgnoreDirectionalLight = 10;  ///< Interiors, which the sun does not light.
inline constexpr int kNavMesh = 11;                 ///< Shapes that only navigation meshes are baked from.
inline constexpr int kMiniMap = 12;                 ///< Drawn only by the map's cameras.
inline constexpr int kPodium = 13;                  ///< The stage behind the main menu, which is drawn alone.
inline constexpr int kFoliage = 14;                 ///< A tree's crown: only the player's camera meets it.
inline constexpr int kShrubs = 15;                  ///< Leaves down to the ground: only the player's camera meets them.
inline constexpr int kAwnings = 16;                 ///< Cloth over shop fronts: only the player's camera meets it.

template <class... Layers>
constexpr uint32_t Mask(Layers... layer) {
  return (0u | ... | (1u << layer));
}

inline constexpr uint32_t kEverything = ~0u;
/// What a ray meets unless it says otherwise.
inline constexpr uint32_t kRayMask = ~Mask(kIgnoreRaycast, kNavMesh, kFoliage, kShrubs, kAwnings);
inline constexpr uint32_t kShotMask = Mask(kCar, kDefault, kRayCast, kCarDead, kStatic);
inline constexpr uint32_t kWorldMask = Mask(kStatic, kDefault);
/// What the player's camera draws.
inline constexpr uint32_t kViewMask = ~Mask(kMiniMap, kNavMesh);

/// Tells the physics which layers meet. Call it before the first scene loads.
void SetUpCollisionMatrix();

}  // namespace kestro::layers
