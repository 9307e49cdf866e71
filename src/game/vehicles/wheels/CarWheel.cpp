/*
 * Drives what a wheel shows and leaves behind from the state of its physics wheel. Near the
 * camera, UpdateFromCarControl picks the ground whose effects are due, lets each OnPhMat swell or
 * fade, and then hands the wanted mark material to each TireSledMaterial. Init has to come first,
 * since the later steps read car and ph_wheel unchecked.
 */
#include "game/vehicles/wheels/CarWheel.h"

#include "engine/render/MeshRenderer.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/Settings.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDamageMesh.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {

// The owner needs its ph_car by now.
void CarWheel::Init(CarControl& owner) {
  car = owner;
  ph_wheel = Object().GetOrAdd<CarPhWheel>();
  ph_wheel->is_leading = is_leading;
  ph_wheel->Init(*owner.ph_car);
}

void CarWheel::WhenCreated() {
  constexpr int kAfterTheBody = 10000;
  if (const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>()) renderer->sorting_order = kAfterTheBody;
  Object().GetOrAdd<CarDamageMesh>();
}

void CarWheel::UpViewPos() { Object().SetLocalPose(ph_wheel->resultPosForView, ph_wheel->GetFinalRotForView()); }

void CarWheel::UpdateFromCarControl(bool waking) {
  constexpr float kEffectRange = 50;
  constexpr int kLeastDensityForMarks = 20;
  if (NetManager::lastWasServer) return;
  if (waking) {
    for (OnPhMat& effect : phMats) effect.Resume(*this);
  }
  const bool far = car->distToCam > kEffectRange;
  // The effects are stopped once, on the step that takes the car beyond 50 m.
  if (std::exchange(isWasFar, far) != far && far) NowFar();
  if (far) return;

  UpdateOnPhMat();
  if (Settings::objects_dencity > kLeastDensityForMarks && Settings::isActualDefferedRendering) UpdateSled();
}

bool CarWheel::HasEffects() const {
  return curPhMatData || !std::ranges::all_of(phMats, &OnPhMat::IsIdle) ||
         std::ranges::any_of(mats, [](const TireSledMaterial& marks) { return marks.wasStarted; });
}

PhysicMaterialData* CarWheel::EffectGround(const CarPhWheel& tyre) {
  constexpr float kSliding = 0.3f;
  const ContactInfo& contact = tyre.contactInfo;
  PhysicMaterialData* const ground = contact.isInContact ? contact.GroundData() : nullptr;
  return ground && (ground->wheel.SledAllTimePaint || tyre.m_frictionSlip > kSliding) ? ground : nullptr;
}

void CarWheel::UpdateOnPhMat() {
  curPhMatData = EffectGround(*ph_wheel);

  for (OnPhMat& effect : phMats) effect.Update(*this);
  // Added after the loop, so a new surface gets its first update in the next step.
  if (curPhMatData && std::ranges::count(phMats, curPhMatData, &OnPhMat::phMatData) == 0)
    phMats.emplace_back(*curPhMatData);
}

void CarWheel::UpdateSled() {
  std::erase_if(mats, &TireSledMaterial::IsLost);
  const std::shared_ptr<Material> wanted = curPhMatData ? curPhMatData->wheel.SledMat : nullptr;
  if (wanted && std::ranges::count(mats, wanted, &TireSledMaterial::fromMat) == 0) mats.emplace_back(wanted);
  // Marks of other materials are updated too, so that one under way can close its trail.
  for (TireSledMaterial& marks : mats) marks.Update(*this, wanted.get());
}

void CarWheel::NowFar() {
  curPhMatData = nullptr;
  for (OnPhMat& effect : phMats) effect.Stop();
  // Without this, the next mark could be joined to where the last one broke off.
  for (TireSledMaterial& marks : mats) marks.wasStarted = false;
}

void CarWheel::RemoveIt() {
  car = nullptr;
  Destroy();
}

void CarWheel::WhenDestroyed() {
  // The marks hang on objects outside the wheel, so they would outlive it.
  for (const TireSledMaterial& marks : mats) {
    if (marks.go) marks.go->Destroy();
  }
}

}  // namespace kestro
