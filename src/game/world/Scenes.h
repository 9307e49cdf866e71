#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Loads the sub-scenes near the camera.
// TODO(world): the scheduling itself.
class Scenes : public Component {
 public:
  static bool nowBusy() { return false; }
  static void CheckOnLoad() {}
};

}  // namespace kestro
