#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The overlay that lists the textures in memory.
// TODO(overlays): the overlay itself.
class hResourcesInfo : public Component {
 public:
  static bool isVisible() { return visible_; }
  static void SetIsVisible(bool visible) { visible_ = visible; }

 private:
  static inline bool visible_ = false;
};

}  // namespace kestro
