/*
 * Plays an effect by taking an idle copy of its template, or cloning one, and restarting its parts
 * at the given pose. Nobody hands a copy back: `CanReUse` judges from the frame number, live
 * particles and flip books whether it is idle. A copy kept for longer use needs `isBusy` set, or a
 * later `Take` may give it to someone else.
 */
#include "game/core/pools/CachParticles.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pools/FlipBook.h"
#include "game/core/pools/PoolHolder.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/audio/AudioInfo.h"
#include "game/world/environment/LightCurve.h"

namespace kestro {

CachParticles::Item::Item(const SceneObject& from, SceneObject& pool) : fromObject(from), obj(from.Clone(&pool)) {
  systesm = obj->GetAllBelow<ParticleSystem>();
  uv_animators = obj->GetAllBelow<FlipBook>();
  lightCurve = obj->GetBelow<LightCurve>();
  sound = obj->GetBelow<AudioSource>();
  // Without a sound `audioInfo` stays empty, so `PlayAll` may use `sound` after testing
  // `audioInfo` alone.
  if (!sound) return;
  baseVolume = sound->Volume();
  basePitch = sound->Pitch();
  audioInfo = sound->Object().Get<AudioInfo>();
}

bool CachParticles::Item::CanReUse() const {
  return obj && !isBusy && playInFrameID < nTime::curFrameID &&
         std::ranges::none_of(systesm, [](const auto& system) { return system->LiveCount() > 0; }) &&
         std::ranges::none_of(uv_animators, [](const auto& book) { return book->IsPlaying(); });
}

void CachParticles::Item::PlayAll(Vec3 pos, Quat rot) {
  // Particles appear only after a frame or two, and until then the copy must not look idle.
  constexpr uint32_t kFramesToGetGoing = 5;
  obj->SetPose(pos, rot);
  for (const Ref<ParticleSystem>& system : systesm) {
    // A looping system could keep making particles, and its copy would then never pass `CanReUse`.
    system->looping = false;
    system->Restart();
  }
  if (audioInfo) {
    // Factors that multiply must not pile up from one playing to the next.
    sound->SetVolume(baseVolume);
    sound->SetPitch(basePitch);
    audioInfo->Apply(*sound);
  }
  if (sound) sound->Play();
  for (const Ref<FlipBook>& book : uv_animators) book->Restart();
  if (lightCurve) lightCurve->Play();
  // Started in frame 100, the copy is held through frame 105 and can be reused from 106 at the
  // earliest, since the comparison is strict.
  playInFrameID = nTime::curFrameID + kFramesToGetGoing;
}

CachParticles& CachParticles::me() { return FindOrCreatePool<CachParticles>("CachParticles"); }

CachParticles::Item& CachParticles::Take(const SceneObject& of) {
  for (Item& item : items) {
    if (item.fromObject == &of && item.CanReUse()) return item;
  }
  return items.emplace_back(Item(of, Object()));
}

void CachParticles::PlayAll(Vec3 pos, Quat rot, const SceneObject* go) {
  if (go && !NetManager::isServer()) Get(*go).PlayAll(pos, rot);
}

void CachParticles::PlayAll(const SceneObject& transform1, const SceneObject* go) {
  PlayAll(transform1.Position(), transform1.Rotation(), go);
}

CachSounds& CachSounds::me() { return FindOrCreatePool<CachSounds>("CachSounds"); }

// Static calls are bound by class: this repeats the base's body so that `Get` draws on the sounds'
// own pool.
void CachSounds::PlayAll(Vec3 pos, Quat rot, const SceneObject* go) {
  if (go && !NetManager::isServer()) Get(*go).PlayAll(pos, rot);
}

void CachSounds::PlayAll(const SceneObject& transform1, const SceneObject* go) {
  PlayAll(transform1.Position(), transform1.Rotation(), go);
}

}  // namespace kestro
