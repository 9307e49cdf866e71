#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The first scene's only component: fits the start to the device, then loads the game scene.
class InitializeScene : public Component {
 public:
  /// The traffic density that a first start without a graphics card stores (%): Good's. The Fastest preset's own has
  /// fewer than half as many cars about, and a street at night may show none moving.
  static constexpr int kTrafficWithoutGraphicsCard = 50;

  void WhenStarted() override;
};

}  // namespace kestro
