#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/time/nTime.h"

namespace kestro {

/// Deactivates its object some time after it was enabled.
class DisableByTime : public Component {
 public:
  float sec = 0;
  bool ignoreGamePause = false;  ///< The time runs on during a pause.

  void WhenEnabled() override { enableTime = Now(); }
  void FrameStep() override {
    if (Now() - enableTime > sec * 1000) Object().SetActive(false);
  }

 private:
  float Now() const { return ignoreGamePause ? nTime::Ms() : nTime::GameThisFrame; }

  float enableTime = 0;  ///< ms.
};

}  // namespace kestro
