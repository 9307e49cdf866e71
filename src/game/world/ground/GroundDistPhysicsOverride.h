#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// While it is enabled, the ground is loaded at least this far around the camera.
class GroundDistPhysicsOverride : public Component {
 public:
  static inline std::vector<Ref<GroundDistPhysicsOverride>> Instances;  ///< The enabled ones.
  static inline int ActualMaxMinDist = 0;                               ///< Their largest `MinDist`.

  int MinDist = 0;  ///< (m)

  explicit GroundDistPhysicsOverride(int radius = 0) : MinDist(radius) {}

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  static void UpdateMaximum();
};

}  // namespace kestro
