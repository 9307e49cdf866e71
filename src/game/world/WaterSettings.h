#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The sea.
// TODO(world): the sea itself.
class WaterSettings : public Component {
 public:
  void UpQuality() {}
  static inline float fallDown = -4;
};

}  // namespace kestro
