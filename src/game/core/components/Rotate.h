#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Spins its object.
class Rotate : public Component {
 public:
  Vec3 speed;                ///< About the object's own axes (degrees/s).
  bool ignorePause = false;  ///< Spins on during a pause.

  void FrameStep() override;

 private:
  float lastTimeMs = 0;
};

}  // namespace kestro
