#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Streams the ground tiles around the camera.
// TODO(world): the streaming itself.
class GroundLoader : public Component {
 public:
  static inline Ref<GroundLoader> me;
  static inline bool isAllLoaded = true;

  void CamWasMovedFar() {}
  static inline bool underCamLoaded = true;
};

}  // namespace kestro
