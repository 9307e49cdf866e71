#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Fades its object out with distance.
// TODO(world): the fading itself.
class DistanceView : public Component {
 public:
  void UpLoadBias() {}
};

}  // namespace kestro
