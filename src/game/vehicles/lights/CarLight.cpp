/*
 * Fades a lamp between dark and lit and lets it break. Requests from CarLights pass through Switch
 * to SetState, which picks the wanted brightness; PhysicsStep then moves curAlpha towards it and
 * writes it to the glass, the glow and the light source. The component disables itself once dark,
 * and SetNeedAlpha wakes it for the next fade.
 */
#include "game/vehicles/lights/CarLight.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/lights/CarLights.h"

namespace kestro {
namespace {

PropertyId DataId() {
  static const PropertyId dataID = "_Data";
  return dataID;
}

}  // namespace

void CarLight::WhenCreated() {
  carLights = Object().GetAbove<CarLights>();
  carDamage = Object().GetAbove<CarDamage>();
  // The lamp must have a CarLights above it, while CarDamage may be absent.
  carLights->lights.push_back(this);
  if (carDamage) carDamage->points.push_back(this);
  UseColor = IsBack ? Color::kRed : Color::kWhite;

  FindGlass();
  if (Object().ChildCount() > 0) oreol = Object().Child(0).Get<MeshRenderer>();
  if (oreol) oreol->OwnMaterial()->SetMainColor(Color::kBlack);
  useLight = Object().GetBelow<Light>(Inactive::kInclude);
  if (useLight) {
    useRange = lightDefRange = useLight->range;
    useLight->color = UseColor;
  }
  Enabled(false);
}

void CarLight::FindGlass() {
  mesh = Object().Get<MeshRenderer>();
  if (!mesh) return;
  usedMats.clear();
  for (const std::shared_ptr<Material>& material : mesh->OwnMaterials()) {
    if (material && material->HasProperty(DataId())) usedMats.push_back(material);
  }
  // Fresh materials take over the colour that the lamp has at present.
  SetMatsColor(curColor);
  if (usedMats.empty())
    LogWarning("Not found any materils with _Data, in CarLight {} car {}", Name(), carLights->car->Name());
}

void CarLight::UpEnabled(bool isEnableBack, bool isEnableFront) {
  // A lamp too far away to be seen keeps its last state.
  if (carLights->car->Dist2CamType != Control::DistType2Cam::Far_Unvisible)
    SetEnable(IsBack ? isEnableBack : isEnableFront);
}

void CarLight::Switch(State set) {
  // A dead lamp ignores switching; Fix revives it by calling SetState directly.
  if (curState != State::Dead && !carLights->car->isDead()) SetState(set);
}

void CarLight::SetState(State set) {
  if (std::exchange(curState, set) == set) return;
  if (set == State::Dead) SetMatsColor(Color::kGreen);
  // On and OnLow both ask for full brightness.
  SetNeedAlpha(set == State::On || set == State::OnLow ? 1 : 0);
}

void CarLight::SetNeedAlpha(float set) {
  if (std::exchange(needAlpha, set) == set) return;
  Enabled(true);
  // Takes the first step of the fade at once.
  PhysicsStep();
}

void CarLight::Enabled(bool setEnabled) {
  if (oreol) oreol->Object().SetActive(setEnabled);
  if (useLight) useLight->Object().SetActive(setEnabled);
  SetEnabled(setEnabled);
}

void CarLight::PhysicsStep() {
  constexpr float kRise = 0.25f, kFall = 0.15f;
  // From 0 the lamp is fully lit after four steps; from 1 it takes about six to come within 0.1 of
  // dark, where it is switched off.
  if (std::abs(curAlpha - needAlpha) <= 0.1f) {
    if (needAlpha == 0) Enabled(false);
    return;
  }
  curAlpha = Clamp01(curAlpha + (needAlpha > curAlpha ? kRise : -kFall));
  UseColor.a = curAlpha;
  if (oreol) oreol->OwnMaterial()->SetMainColor(UseColor);
  // Only red follows the brightness. Keeping green lets the mark of a broken lamp outlast its
  // fade.
  SetMatsColor({curAlpha, curColor.g, curColor.b});
  if (useLight) useLight->range = useRange * curAlpha;
}

void CarLight::SetUserInCar(bool isInputFromUser) {
  useRange = lightDefRange * (isInputFromUser && !IsBack ? 2 : 1);
  // Scaled by the present brightness, so that a change of driver during a fade does not make the
  // beam jump.
  if (useLight) useLight->range = useRange * curAlpha;
}

void CarLight::SetMatsColor(Color set) {
  curColor = set;
  for (const std::shared_ptr<Material>& material : usedMats) material->SetColor(DataId(), set);
}

void CarLight::Damage(Vec3 pos, Vec3, Vec3, float value, CarDamage::CarDamageType) {
  constexpr float kBreakingStrengthPerMetre = 2000;
  if (!oreol) return;
  const float distance = DistanceBetween(pos, oreol->Object().Position());
  // The blow needed grows with distance: at 0.5 m it must exceed 1000, and from 1 m on nothing
  // breaks the lamp.
  if (distance < 1 && value > kBreakingStrengthPerMetre * distance) SetState(State::Dead);
}

void CarLight::Fix(bool) {
  // Cleared before FindGlass, which would otherwise paint the new materials with the green of a
  // broken lamp.
  curColor = Color::kBlack;
  if (mesh) FindGlass();  // The repair of the bodywork has given the glass fresh materials.
  SetState(State::Def);
  // A car mended at night would otherwise drive dark until its brake was next touched.
  UpEnabled(carLights->BackLit(), carLights->FrontLit());
}

}  // namespace kestro
