#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Presents the interface in VR.
// TODO(vr): VR itself; until then it is always off.
class hVR : public Component {
 public:
  static bool isVrMode() { return false; }
  static bool isVirtualScreen() { return false; }
  static bool isVrNoVirtualScreen() { return false; }
};

}  // namespace kestro
