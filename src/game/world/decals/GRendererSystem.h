#pragma once

#include "engine/scene/Component.h"

namespace kestro {

// TODO(decals): the renderer.
class GRendererSystem : public Component {
 public:
  static inline Ref<GRendererSystem> cur;
};

}  // namespace kestro
