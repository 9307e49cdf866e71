/*
 * Fades one surface's particles and sound for one wheel, on an effect borrowed from a pool. Update
 * feeds opacity and volume while the wheel's current ground is this surface and lets them fall
 * otherwise. Take borrows the effect when one of them becomes noticeable, and ReturnToCach
 * silences it and gives it back. Opacity and volume can outlast the loan, so IsIdle needs them at
 * exactly zero as well.
 */
#include "game/vehicles/wheels/OnPhMat.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"
#include "game/vehicles/wheels/CarWheel.h"

namespace kestro {

OnPhMat::OnPhMat(PhysicMaterialData& surface) : phMatData(surface) {}

void OnPhMat::Update(const CarWheel& wheel) {
  // The item belongs to the pool, so the pointer is dropped before use if its object has died.
  if (!item_object) item = nullptr;
  if (!phMatData) return ReturnToCach();
  const bool sound_on = phMatData->wheel.isHaveSound && UpdateSound(wheel);
  const bool particles_on = phMatData->wheel.isHavePartilces && UpdateParticles(wheel);
  if (!item) return;

  constexpr int kIdleSteps = 5;
  item_object->SetPosition(wheel.Object().Position());
  // The sixth idle step since the effect was taken returns it.
  if (!sound_on && !particles_on && canMove2CachFramesCount++ >= kIdleSteps) ReturnToCach();
}

void OnPhMat::Resume(const CarWheel& wheel) { last_pos = wheel.ph_wheel->resultPosForView; }

void OnPhMat::Stop() {
  opacity = volume = 0;
  ReturnToCach();
}

bool OnPhMat::UpdateSound(const CarWheel& wheel) {
  const PhysicMaterialData::Wheel& surface = phMatData->wheel;
  if (wheel.car->distToCam < 1.3f * surface.soundMaxDistance) {
    constexpr float kLoudestSlide = 0.015f;
    const float slide = Clamp(wheel.ph_wheel->velocity_squared, 1e-4f, kLoudestSlide) / kLoudestSlide;
    // Full sliding settles near 0.3, where the gain balances the loss. The subtraction brings a
    // fading volume to exactly 0.
    volume = Clamp01((volume + (wheel.curPhMatData == phMatData ? 0.1f * slide : 0)) * 0.75f - 0.001f);
    if (const float heard = volume * surface.soundBaseVolume; heard > 1e-4f) {
      AudioSource& sound = *Take().sound;
      sound.SetVolume(heard);
      sound.SetEnabled(true);
      if (!sound.IsPlaying()) sound.Play();
      return true;
    }
  }
  if (item && item->sound->IsEnabled()) {
    volume = 0;
    item->sound->SetEnabled(false);
    item->sound->SetVolume(0);
  }
  return false;
}

bool OnPhMat::UpdateParticles(const CarWheel& wheel) {
  UpdateOpacity(wheel);
  const Color color = phMatData->wheel.partilesStartColor;
  const float alpha = color.a * opacity;
  const bool emit = alpha > 0.1f;
  if (!emit && !item) return false;

  ParticleSystem& particles = *Take().systesm.front();
  if (std::exchange(particles.emitting, emit) != emit && emit) {
    // Moved before it plays, so that no particle appears where the effect was last used.
    item_object->SetPosition(wheel.Object().Position());
    particles.Play();
  }
  particles.start_color = color.WithAlpha(alpha);
  // Particles already in the air keep the effect on loan.
  return emit || particles.LiveCount() > 0;
}

void OnPhMat::UpdateOpacity(const CarWheel& wheel) {
  const CarPhWheel& tyre = *wheel.ph_wheel;
  const float bounce = DistanceBetween(std::exchange(last_pos, tyre.resultPosForView), tyre.resultPosForView);
  if (wheel.curPhMatData == phMatData) {
    opacity += Min(tyre.velocity_squared, 0.2f) + (phMatData->wheel.SledAllTimePaint ? 2 * bounce : 0);
    opacity = Min(opacity, 2) * 0.97f;
  } else {
    opacity *= 0.95f;
    // From the peak of 1.94 the fade takes 50 steps; the cut-off ends it at exactly 0, which
    // IsIdle waits for.
    if (opacity < 0.15f) opacity = 0;
  }
}

CachParticles::Item& OnPhMat::Take() {
  if (item) return *item;
  item = &CachParticles::Get(*phMatData->wheel.particlesAndSound);
  item->isBusy = true;
  item_object = item->obj;
  item_object->SetActive(true);
  Silence();
  return *item;
}

void OnPhMat::ReturnToCach() {
  canMove2CachFramesCount = 0;
  // With the object gone, the item must not be touched.
  if (item_object) {
    Silence();
    item->isBusy = false;
  }
  item = nullptr;
  item_object = nullptr;
}

void OnPhMat::Silence() {
  for (const Ref<ParticleSystem>& particles : item->systesm) {
    if (!particles) continue;
    particles->emitting = false;
    particles->Stop();
  }
  if (!item->sound) return;
  item->sound->SetVolume(0);
  item->sound->SetEnabled(false);
}

}  // namespace kestro
