#pragma once

#include "engine/scene/SceneObject.h"

namespace kestro {

/// Keeps another object active for as long as this component is enabled.
class EnableSync : public Component {
 public:
  Ref<SceneObject> ref2;

  void WhenEnabled() override { ref2->SetActive(true); }
  void WhenDisabled() override {
    if (ref2) ref2->SetActive(false);
  }
};

}  // namespace kestro
