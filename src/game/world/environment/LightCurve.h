#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kestro {

class DistanceViewLight;
class Light;

/// Lets a light flash: its range follows a curve each time that an effect pool plays it.
class LightCurve : public Component {
 public:
  Curve Range;          ///< The share of the light's own range, by seconds.
  Ref<Light> useLight;  ///< The first light on or below the object when unset.
  bool Loop = false;    ///< Starts by itself, and again at its end.

  Ref<DistanceViewLight> distanceLight;  ///< Beside the light, which it keeps off between flashes.
  float StartTime = 0;                   ///< Game ms.
  float baseRange = 0;                   ///< (m)
  float maxTime = 0;                     ///< Of the last key (s).

  void Init();
  void Play();

  void WhenCreated() override;
  void FrameStep() override;

 private:
  void SetRunning(bool running);
};

}  // namespace kestro
