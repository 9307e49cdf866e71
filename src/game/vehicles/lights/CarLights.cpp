/*
 * Keeps two facts, whether the car is braking and whether it is driven, and passes them on to the
 * lamps, which add themselves to the list when created. The hour is read only when the state is
 * checked, so a change between day and night reaches the lamps with the next CheckState.
 */
#include "game/vehicles/lights/CarLights.h"

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/world/environment/DayNight.h"

namespace kestro {

void CarLights::UpdateManual(bool setNowBreak) {
  wasBreak = setNowBreak;
  CheckState();
}

void CarLights::SetDriven(bool is_driven) {
  if (std::exchange(driven, is_driven) != is_driven) CheckState();
}

bool CarLights::FrontLit() const { return driven && !DayNight::isNowDay; }

void CarLights::CheckState() {
  for (const Ref<CarLight>& lamp : lights) lamp->UpEnabled(BackLit(), FrontLit());
}

void CarLights::SetInputFromUser(bool isInputFromUser) {
  for (const Ref<CarLight>& lamp : lights) lamp->SetUserInCar(isInputFromUser);
}

void CarLights::SetEnableFront(bool is_enable) {
  for (const Ref<CarLight>& lamp : lights) {
    // Bypasses FrontLit, so the next CheckState may undo it.
    if (!lamp->IsBack) lamp->SetEnable(is_enable);
  }
}

void CarLights::SetForemost(bool is_foremost) {
  for (const Ref<CarLight>& lamp : lights) {
    if (!lamp->IsBack && lamp->useLight) lamp->useLight->foremost = is_foremost;
  }
}

bool CarLights::IsBeamInView() const {
  for (const Ref<CarLight>& lamp : lights) {
    if (lamp->IsBack || !lamp->useLight || !lamp->useLight->IsActiveAndEnabled()) continue;
    const Light& light = *lamp->useLight;
    const SceneObject& beam = light.Object();
    // The width of the beam's end per metre of reach: 2 at 90 degrees. Below about 53 degrees it
    // is under 1, and the beam's length sets the cube's size instead. The clamp keeps the tangent
    // finite.
    const float reach = light.range, widest = 2 * std::tan(Clamp(light.spot_angle, 1, 120) * kDegToRad / 2);
    // A cube on the middle of the beam, as long as the beam and as wide as its end, holds the whole cone.
    const Bounds lit =
        Bounds::Around(beam.Position() + beam.Forward() * (reach / 2), Vec3::kOne * reach * Max(1.f, widest));
    if (reach > 0 && hCamera::isVisible(hCamera::cameraPlanes, lit)) return true;
  }
  return false;
}

}  // namespace kestro
