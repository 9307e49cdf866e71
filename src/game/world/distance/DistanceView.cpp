/*
 * Fades lights, flares and particle emitters by their distance from the camera. Creation fits the
 * range to the level-of-detail bias, then each frame a view asks `Strength` and applies the answer
 * to its effect: no value switches it off, a number scales the full strength stored at the start.
 * The two light views divide the render paths between them.
 */
#include "game/world/distance/DistanceView.h"

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/Settings.h"

namespace kestro {

// With `dist` 30, a bias of 2 gives a range of 30 m that fades from 22.5 m on; a bias of 1 gives
// 15 m and 11.25 m.
void DistanceView::UpLoadBias() {
  distUse = dist * 0.5f * render::Quality().lod_bias;
  distMin = 0.75f * distUse;
  distMinMax = distUse - distMin;
}

void DistanceView::ActualRenderPathChange() {
  if (Settings::isActualDefferedRendering) SetEnabled(true);
}

void DistanceView::WhenCreated() {
  UpLoadBias();
  if (NetManager::isServer()) SetEnabled(false);
}

std::optional<float> DistanceView::Strength() const {
  if (!_canEnabled) return {};
  const float distance = hCamera::GetMinDist(Object().Position());
  if (distance > distUse) return {};
  // Falls linearly: with a range of 30 m, 26.25 m gives 1 - 3.75 / 7.5 = 0.5. A range of zero
  // never reaches the division.
  return distance <= distMin ? 1 : 1 - (distance - distMin) / distMinMax;
}

void DistanceViewLight::WhenStarted() {
  useLight = Object().Get<Light>();
  intensity = useLight->intensity;
}

void DistanceViewLight::FrameStep() {
  if (!Settings::isActualDefferedRendering) {
    useLight->SetEnabled(false);
    // Puts the view to sleep, so it can't notice a return to the deferred path itself:
    // `ActualRenderPathChange` has to wake it.
    return SetEnabled(false);
  }
  const std::optional<float> strength = Strength();
  useLight->SetEnabled(strength.has_value());
  // Scales the stored value, not the light's current one, or the fade would compound from frame to
  // frame.
  if (strength) useLight->intensity = intensity * *strength;
}

void DistanceViewLight::WhenDestroyed() {
  if (useLight) useLight->SetEnabled(true);
}

// The base class calls this during creation, so the shaders have the reach before the first frame.
void DistanceViewStandIn::UpLoadBias() {
  DistanceView::UpLoadBias();
  render::Globals().SetFloat("_LampReach", distUse);
}

void DistanceViewStandIn::WhenStarted() {
  useLight = Object().Get<Light>();
  useLight->stand_in = true;
  intensity = useLight->intensity;
}

void DistanceViewStandIn::FrameStep() {
  // Unlike `DistanceViewLight`, this view stays enabled on the path where its light is off, and so
  // picks up a change of path by itself.
  const std::optional<float> strength = Settings::isActualDefferedRendering ? std::nullopt : Strength();
  useLight->SetEnabled(strength.has_value());
  if (strength) useLight->intensity = intensity * *strength;
}

void DistanceViewFlare::WhenCreated() {
  DistanceView::WhenCreated();
  flare = Object().Get<LensFlare>();
  brightness = flare->brightness;
}

void DistanceViewFlare::FrameStep() {
  const std::optional<float> strength = Strength();
  flare->SetEnabled(strength.has_value());
  if (strength) flare->brightness = brightness * *strength;
}

void DistanceViewParticles::WhenCreated() {
  // The base goes first, as it works out the range.
  DistanceView::WhenCreated();
  partiles = Object().GetAllBelow<ParticleSystem>();
}

void DistanceViewParticles::SetEnable(bool enable) {
  // Touches the emitters only on a change. As the state starts as true, emitters in range from the
  // start keep their own setting.
  if (std::exchange(isEnabled, enable) == enable) return;
  for (const Ref<ParticleSystem>& emitter : partiles) {
    if (emitter) emitter->emitting = enable;
  }
}

}  // namespace kestro
