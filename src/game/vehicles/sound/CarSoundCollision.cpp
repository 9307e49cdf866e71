/*
 * Plays crash sounds in two ways. CarSoundCollision lends a shared source to whichever car crashes
 * and adds sparks, while CarSoundCollisions picks among a car's own sounds by strength. Both drop
 * weak impulses and those that follow too soon after the last sound.
 */
#include "game/vehicles/sound/CarSoundCollision.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/Control.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarData.h"

namespace kestro {
namespace {

/// The idle source that has rested longest.
CarSoundCollision* FindIdle() {
  CarSoundCollision* best = nullptr;
  for (const Ref<CarSoundCollision>& source : CarSoundCollision::arr) {
    if (!source->sound->IsPlaying() && (!best || source->lastPlay < best->lastPlay)) best = source;
  }
  return best;
}

void ThrowSparks(float impulse, Vec3 point) {
  constexpr float kLight = 300, kMedium = 1500, kHeavy = 3500;
  // An impulse of 2000 gives weight 1; one of 300 or less throws nothing.
  const size_t weight = impulse > kHeavy ? 2 : impulse > kMedium ? 1 : 0;
  if (impulse <= kLight || !CarData::me || weight >= CarData::me->impactParticles.size()) return;
  CachParticles::PlayAll(point, {}, CarData::me->impactParticles[weight]);
}

}  // namespace

void CarSoundCollision::WhenCreated() {
  // Kept now, because NewImpact overwrites the source's volume.
  mulVolume = sound->Volume();
  arr.push_back(this);
}

void CarSoundCollision::WhenDestroyed() { std::erase(arr, this); }

void CarSoundCollision::NewImpact(float impulse, Vec3 point, Control& car) {
  constexpr float kSoftest = 250, kLoudest = 5000;
  constexpr float kGap = 80;    // ms.
  constexpr float kRange = 80;  // m.
  const float now = nTime::Game();
  if (impulse < kSoftest || now - car.lastCollisionSound < kGap || car.distToCam > kRange) return;
  // Set before the search, so the gap also holds when every source is busy.
  car.lastCollisionSound = now;

  CarSoundCollision* source = FindIdle();
  if (!source) return;
  source->lastPlay = now;
  source->sound->Object().SetPosition(point);
  // An impulse of 2500 plays at half the source's own volume.
  source->sound->SetVolume(Clamp01(impulse / kLoudest) * source->mulVolume);
  source->sound->Play();
  ThrowSparks(impulse, point);
}

void CarSoundCollisions::NewImpact(float impulse) {
  constexpr float kSoftest = 30;
  constexpr float kGap = 60;  // ms.
  if (impulse < kSoftest || nTime::Game() - lastPlay < kGap) return;
  // The search runs from the strongest down: among thresholds of 30, 200 and 900, an impulse of
  // 500 picks 200.
  const auto fitting =
      std::find_if(sounds.rbegin(), sounds.rend(), [&](const auto& entry) { return entry.impact < impulse; });
  if (fitting == sounds.rend()) return;
  fitting->sound->Play();
  lastPlay = nTime::Game();
}

}  // namespace kestro
