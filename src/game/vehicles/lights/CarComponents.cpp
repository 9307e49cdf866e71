/*
 * Plays a dashboard from one number, rotateNeedles, which climbs with the seconds while the lamps
 * are lit and falls while they are dark. Blink flips the lamps every two game seconds, and
 * FrameStep derives the needles, the steering wheel and the texts from the number.
 */
#include "game/vehicles/lights/CarComponents.h"

#include "engine/canvas/UiText.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {

void CarComponents::WhenStarted() {
  blink = frontLightsOn = brakeEffectsOn = true;
  if (SpeedNeedle) SpeedEulers = SpeedNeedle->LocalRotation().Euler();
  if (RpmNeedle) RpmdEulers = RpmNeedle->LocalRotation().Euler();
  StartRoutine(Blink());
}

Routine CarComponents::Blink() {
  for (;;) {
    co_await GameSeconds{2};
    frontLightsOn = !frontLightsOn;
    brakeEffectsOn = !brakeEffectsOn;
  }
}

void CarComponents::FrameStep() {
  const float seconds = timing::FrameTime();
  if (blink) {
    if (frontLightEffects) frontLightEffects->SetActive(frontLightsOn);
    if (brakeEffects) brakeEffects->SetActive(brakeEffectsOn);
    // Two lit seconds bring it from 0 to about 2, which reads as 200 km/h and 2000 rpm and turns
    // the wheel towards 30 degrees.
    rotateNeedles += frontLightsOn ? seconds : -seconds;
  }
  SweepNeedle(SpeedNeedle, SpeedEulers, SpeedNeedleRotateRange);
  SweepNeedle(RpmNeedle, RpmdEulers, RpmNeedleRotateRange);
  if (steeringWheel) {
    const Quat now = steeringWheel->LocalRotation();
    const Quat wanted = Quat::FromEuler(now.Euler().x, now.Euler().y, rotateNeedles * 15);
    steeringWheel->SetLocalRotation(Slerp(now, wanted, seconds * 2.5f));
  }
  if (txtSpeed) txtSpeed->text = Format("{} km/h", ToInt(rotateNeedles * 100));
  if (txtRPM) txtRPM->text = Format("{}", ToInt(rotateNeedles * 1000));
}

void CarComponents::SweepNeedle(SceneObject* needle, Vec3 rest, Vec2 range) const {
  if (!needle) return;
  // Only z sweeps; x and y stay as they were at the start.
  const Vec3 wanted{rest.x, rest.y, Lerp(range.x, range.y, rotateNeedles)};
  // Each frame covers a share of the remaining gap: 2% for a 0.02 s frame at a smoothing of 1.
  needle->SetLocalRotation(
      Quat::FromEuler(Lerp(needle->LocalRotation().Euler(), wanted, timing::FrameTime() * _NeedleSmoothing)));
}

}  // namespace kestro
