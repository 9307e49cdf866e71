#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Destroys its object on the first frame.
class RemoveInGame : public Component {
 public:
  bool onlyInRealGame = false;  ///< Spares it in a development scene.

  void WhenStarted() override;
};

/// Destroys its object in a release build.
class RemoveIfNotEditor : public Component {
 public:
  void WhenCreated() override;
};

}  // namespace kestro
