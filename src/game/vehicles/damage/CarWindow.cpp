/*
 * Moves a pane from whole to cracked to shattered and shows each state through its material.
 * Bullets are counted in ShotIt and shocks are weighed in Damage; both end in SetState, which
 * updates the colour, the clearness, the bullet marks and the effect together. Marks that a pane
 * gives up go to one cache shared by all panes.
 */
#include "game/vehicles/damage/CarWindow.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/camera/Cam.h"
#include "game/core/Radurido.h"
#include "game/core/components/Created.h"
#include "game/core/math/mRandom.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/pools/CachParticles.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {

void CarWindow::WhenCreated() {
  // The pane's origin is the car's, so turning the mesh bounds by the local rotation is enough to
  // get a box in the car's frame.
  const Bounds box = Object().Get<MeshRenderer>()->SharedMesh()->LocalBounds();
  aabb = AABB(box.Transformed(Mat4::Compose({}, Object().LocalRotation())));
  isFront = aabb.center.z > 0.2f && aabb.GetRadius() > 0.5f;
  // A radius of 0.5 gives 4 bullets to crack the pane and 4 more to shatter it. A result of 0
  // still takes one bullet, as ShotIt counts before it compares.
  needShotCount = ToInt(8 * aabb.GetRadius());
  if (const Ref<CarDamage> damage = Object().GetAbove<CarDamage>()) damage->points.push_back(this);
}

void CarWindow::WhenEnabled() {
  MeshRenderer& renderer = *Object().Get<MeshRenderer>();
  if (!mat) mat = renderer.OwnMaterial();
  renderer.SetSharedMaterial(mat);
  // The state is already the present one, so canReSet is needed to apply it; isInitLive keeps a
  // shattered pane from bursting again.
  SetState(state, /*isInitLive=*/true, /*canReSet=*/true);
}

void CarWindow::SetState(State set, bool isInitLive, bool canReSet) {
  // The state is stored even while there is no material; WhenEnabled applies it later.
  if (std::exchange(state, set) == set && !canReSet) return;
  if (!mat) return;
  mat->SetMainColor(state == State::Normal ? Color::kBlack : state == State::Damaget ? Color::kRed : Color::kGreen);
  // Must follow the colour change, which overwrote the alpha.
  CheckCameraInside();
  if (state == State::Normal) shotsCount = 0;
  if (state == State::Destroed && !isInitLive) PlayCrashEffect();
  // A cracked pane keeps its marks; a mended or shattered one has no surface to show them on.
  if (state != State::Damaget) ReturnDecalsBack();
}

void CarWindow::PlayCrashEffect() const {
  constexpr float kMediumRadius = 0.3f, kBigRadius = 0.6f;
  const Ref<Radurido> root = Radurido::me();
  if (!root || aabb.GetRadius() <= kMediumRadius) return;
  const Radurido::DestructionCarWindows& effects = root->destruction.CrashCarWindows;
  const Ref<ParticleSystem>& effect = aabb.GetRadius() > kBigRadius ? effects.big : effects.medium;
  const Quat rotation = Object().Rotation();
  if (effect) CachParticles::PlayAll(Object().Position() + rotation * aabb.center, rotation, &effect->Object());
}

void CarWindow::CheckCameraInside() {
  matAlpha = car && car->isContainUser() && Cam::isFirstPerson() ? 0.1f : 0.4f;
  if (mat) mat->SetMainColor(mat->MainColor().WithAlpha(matAlpha));
}

bool CarWindow::ShotIt() {
  // With needShotCount at 4, the fourth bullet cracks the pane and the eighth shatters it and
  // returns false. Later bullets are not counted.
  if (state != State::Destroed && ++shotsCount >= needShotCount) {
    shotsCount = 0;
    SetState(state == State::Normal ? State::Damaget : State::Destroed);
  }
  return state != State::Destroed;
}

void CarWindow::CreateGlassDecal(const hPhysics::RayShotResult& shot) {
  const Ref<PhysicMaterialData> glass = PhysicMaterialData::Get(shot.phMatGlass);
  if (!glass || NetManager::isServer()) return;
  const Color color = shot.isShotInPlyaer() ? Color{mRandom::Range(0.8f, 1.f), 0, 0} : Color::kBlack;
  const Ref<SceneObject> decal =
      glass->CreateImpactDecal(shot.glassDecalPos, shot.glassDecalNormal, color, 0, free_decals);
  if (!decal) return;
  decal->SetParent(&Object());
  decals.push_back(decal);
}

void CarWindow::ReturnDecalsBack() {
  for (const Ref<SceneObject>& decal : decals) {
    if (!decal) continue;
    free_decals.ToCache(decal);
    decal->SetActive(false);
    // Otherwise the cached mark would remain a child of this pane and be destroyed with it.
    decal->SetParent(Created::me ? Created::me->decalsShots : nullptr);
  }
  decals.clear();
}

void CarWindow::DestroyIfFront() {
  if (isFront) SetState(State::Destroed);
}

// The limits scale with strength: at kCarGlass (24) a blow must exceed 1200 to crack a whole pane
// and 2880 to shatter it. A blow between the two leaves a cracked pane as it is.
void CarWindow::Damage(float value) {
  constexpr float kCracking = 50, kShattering = 120;
  if (value > kShattering * strength) {
    SetState(State::Destroed);
  } else if (value > kCracking * strength && state == State::Normal) {
    SetState(State::Damaget);
  }
}

void CarWindow::Damage(Vec3, Vec3 local_pos, Vec3, float value, CarDamage::CarDamageType type) {
  // Bullets are counted by the pane that they pass through.
  if (type == CarDamage::CarDamageType::cdt_Bullet) return;
  // The body carries a part of the shock further, or a head-on crash would never reach the windscreen past the hood.
  constexpr float kShockReach = 1.9f, kShockShare = 0.35f;
  if (aabb.intersectSphere(local_pos, 1)) {
    Damage(value);
  } else if (aabb.intersectSphere(local_pos, kShockReach)) {
    // A blow of 4000 arrives here as 1400, which still cracks a pane of strength 24.
    Damage(value * kShockShare);
  }
}

void CarWindow::FakeDiform() { Damage(state == State::Normal ? 160 : 60); }

void CarWindow::SetKilled() {
  if (state != State::Destroed && mRandom::Range(0, 10) > 5) SetState(State::Destroed);
}

}  // namespace kestro
