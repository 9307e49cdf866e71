/*
 * Each change of the enabled list recomputes the shared maximum from 0, so GroundLoader's own
 * radius stands again once the last override goes.
 */
#include "game/world/ground/GroundDistPhysicsOverride.h"

namespace kestro {

void GroundDistPhysicsOverride::WhenEnabled() {
  Instances.push_back(this);
  UpdateMaximum();
}

void GroundDistPhysicsOverride::WhenDisabled() {
  std::erase(Instances, this);
  UpdateMaximum();
}

void GroundDistPhysicsOverride::UpdateMaximum() {
  ActualMaxMinDist = 0;
  for (const auto& instance : Instances) ActualMaxMinDist = std::max(ActualMaxMinDist, instance->MinDist);
}

}  // namespace kestro
