#pragma once

#include "engine/scene/Component.h"
#include "game/world/MapPro.h"

namespace kestro {

/// Streams the map around the camera.
// TODO(world): the streaming itself.
class MapProLoader : public Component {
 public:
  static inline Ref<MapProLoader> me;
  static inline int skipUpdatesAfterCamMove_InstanciateBug = -1;

  std::shared_ptr<MapPro> mapPro;

  static bool canControlsLoad() { return true; }
};

}  // namespace kestro
