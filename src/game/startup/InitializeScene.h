#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The first scene's only component: fits the start to the device, then loads the game scene.
class InitializeScene : public Component {
 public:
  void WhenStarted() override;
};

}  // namespace kestro
