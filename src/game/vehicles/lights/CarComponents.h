#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class UiText;

/// A showroom dashboard that runs by itself: needles sweep and lamps blink, whatever the car does.
class CarComponents : public Component {
 public:
  // Each is optional.
  Ref<SceneObject> SpeedNeedle, RpmNeedle, steeringWheel;
  Ref<SceneObject> brakeEffects, frontLightEffects;
  Ref<UiText> txtSpeed, txtRPM;
  Vec2 SpeedNeedleRotateRange, RpmNeedleRotateRange;  ///< The ends of the sweep, about z (degrees).
  float _NeedleSmoothing = 1;                         ///< 1/s.

  Vec3 SpeedEulers, RpmdEulers;  ///< The needles at rest.
  bool blink = false, frontLightsOn = false, brakeEffectsOn = false;
  float rotateNeedles = 0;

  void WhenStarted() override;
  void FrameStep() override;

 private:
  Routine Blink();
  void SweepNeedle(SceneObject* needle, Vec3 rest, Vec2 range) const;
};

}  // namespace kestro
