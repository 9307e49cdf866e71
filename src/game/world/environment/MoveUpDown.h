#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Makes its object bob about the place where it starts.
class MoveUpDown : public Component {
 public:
  Vec3 start_pos;
  Curve curve;  ///< Height (m) over game time (s). It starts again after its last key.

  void WhenStarted() override;
  void FrameStep() override;
};

}  // namespace kestro
