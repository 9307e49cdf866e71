/*
 * Switches collisions off, first for layers that touch nothing and then for single pairs.
 */
#include "game/core/physics/Layers.h"

#include "engine/physics/Physics.h"

namespace kestro::layers {

void SetUpCollisionMatrix() {
  // Rays go by masks of their own and can still meet these layers.
  for (const int intangible : {kRayCast, kNavMesh, kMiniMap, kUi, kFoliage, kShrubs, kAwnings})
    physics::SetLayerMeetsOnly(intangible, 0);
  physics::SetLayersMeet(kCarRespaum, kCar, false);
  physics::SetLayersMeet(kCarRespaum, kCarRespaum, false);
  physics::SetLayersMeet(kTriggers, kStatic, false);
}

}  // namespace kestro::layers
