#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Hides its object on the first frame: the graphic, else the renderer, else all of it.
class DisableOnStart : public Component {
 public:
  bool disable_only_render = false;
  bool disable_graphisc = false;

  void WhenStarted() override;
};

}  // namespace kestro
