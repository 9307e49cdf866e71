/*
 * Scales a light's range along a curve from Play until the last key, then stops or starts over.
 */
#include "game/world/environment/LightCurve.h"

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "game/core/time/nTime.h"
#include "game/world/distance/DistanceView.h"

namespace kestro {

void LightCurve::WhenCreated() {
  if (!useLight) useLight = Object().GetBelow<Light>(Inactive::kInclude);
  if (useLight) {
    distanceLight = useLight->Object().Get<DistanceViewLight>();
    // Read before the first FrameStep, which overwrites the light's range with a share of this.
    baseRange = useLight->range;
  }
  if (!distanceLight) LogError("Not found light or DistanceViewLight in {}", Name());
  Init();
  SetRunning(false);
  if (Loop) Play();
}

void LightCurve::Init() {
  for (const Curve::Key& key : Range.Keys()) maxTime = Max(maxTime, key.time);
}

void LightCurve::Play() {
  StartTime = nTime::Game();
  SetRunning(true);
  // Steps at once, or the light would show the range left by the last flash until the next frame.
  FrameStep();
}

void LightCurve::FrameStep() {
  // 1500 ms after the start, the curve is read at 1.5.
  const float seconds = (nTime::Game() - StartTime) / 1000;
  if (useLight) useLight->range = baseRange * Range.Evaluate(seconds);
  if (seconds < maxTime) return;
  if (Loop) {
    StartTime = nTime::Game();
  } else {
    SetRunning(false);
  }
}

void LightCurve::SetRunning(bool running) {
  SetEnabled(running);
  if (distanceLight) distanceLight->SetCanEnabled(running);
}

}  // namespace kestro
