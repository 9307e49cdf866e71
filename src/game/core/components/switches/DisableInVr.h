#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Deactivates its object in VR.
class DisableInVr : public Component {
 public:
  void WhenStarted() override;
};

}  // namespace kestro
