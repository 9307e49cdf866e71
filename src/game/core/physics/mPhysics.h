#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A developer's aid that steps the simulation and the actors by hand.
class mPhysics : public Component {
 public:
  bool autoUp = false;      ///< Leaves the stepping to the engine.
  float timer = 0;          ///< Time not yet simulated (s).
  int maxIterPerFrame = 3;  ///< Time beyond this many steps is dropped.

  /// Call it once in a frame.
  void Update2();
};

}  // namespace kestro
