#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Control;

/// Seats the actor of its object in a vehicle, once, in its first frame.
class SetParentControl : public Component {
 public:
  Ref<Control> setParentControl;

  void FrameStep() override;
};

}  // namespace kestro
