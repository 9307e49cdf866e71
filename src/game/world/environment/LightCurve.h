#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Lets a light flash along a curve.
// TODO(world): the flash.
class LightCurve : public Component {
 public:
  void Play() {}
};

}  // namespace kestro
