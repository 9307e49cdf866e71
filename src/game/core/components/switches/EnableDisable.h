#pragma once

#include "engine/scene/SceneObject.h"

namespace kestro {

/// Switches another object the opposite way to this component.
class EnableDisable : public Component {
 public:
  Ref<SceneObject> target;
  bool disableTargetWhenEnable = false;
  bool enableTargetWhenDisable = false;

  void WhenEnabled() override {
    if (disableTargetWhenEnable) target->SetActive(false);
  }
  void WhenDisabled() override {
    if (target && enableTargetWhenDisable) target->SetActive(true);
  }
};

}  // namespace kestro
