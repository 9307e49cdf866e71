#pragma once

#include "engine/scene/SceneObject.h"

namespace kestro {

/// Switches another object on with this component, and off or back with it.
class EnableEnable : public Component {
 public:
  Ref<SceneObject> target;
  bool enableTargetWhenEnable = false;
  bool disableTargetWhenDisable = false;
  bool whenDisableRestoreStateAsEnable = false;  ///< Puts the target back as it was found; this wins.

  void WhenEnabled() override {
    stateWhenEnable = target->IsActive();
    if (enableTargetWhenEnable) target->SetActive(true);
  }
  void WhenDisabled() override {
    if (target && disableTargetWhenDisable) target->SetActive(false);
    if (target && whenDisableRestoreStateAsEnable) target->SetActive(stateWhenEnable);
  }

 private:
  bool stateWhenEnable = false;
};

}  // namespace kestro
