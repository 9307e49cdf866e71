/*
 * Turns a hit on a character into a sound and particles. Shots take a path of their own that
 * ignores the strength and plays particles only. For other hits the strength picks a voice from
 * the shared list, and the same strength sets the volume and the grade of the effect. Voices enter
 * and leave that list as they are created and destroyed.
 */
#include "game/character/sound/PlayerSoundCollision.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/camera/hCamera.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerGlobalData.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"

namespace kestro {

namespace {

void ShowImpact(float imp, Vec3 position) {
  if (imp <= 100 || !PlayerGlobalData::me) return;
  const auto& effects = PlayerGlobalData::me->impactParticles;
  // A strength of 180 still gets the first effect, 230 the second and 231 the third. A list with
  // fewer effects shows nothing for the missing grades.
  const size_t grade = imp <= 180 ? 0 : imp <= 230 ? 1 : 2;
  if (grade < effects.size()) CachParticles::PlayAll(position, Quat::kIdentity, effects[grade]);
}

}  // namespace

void PlayerSoundCollision::WhenCreated() {
  arr.emplace_back(this);
  mulVolume = sound->Volume();
}

void PlayerSoundCollision::WhenDestroyed() { std::erase(arr, this); }

void PlayerSoundCollision::NewImpact(float imp, const ImpactHandler::Data& data, PlayerControl& player) {
  constexpr float kSoftest = 30, kLoudest = 400, kShortestGap = 80, kEarshot = 50, kKneeHeight = 0.5f;
  if (NetManager::isServer()) return;
  if (data.type == ImpactHandler::Type::Shot) return ShotParticles(data);
  const float now = nTime::Game();
  if (imp < kSoftest || now - player.lastCollisionSound < kShortestGap || player.distToCam > kEarshot) return;
  // The gap starts here even if no voice turns out to be free, and then no particles show either.
  player.lastCollisionSound = now;
  PlayerSoundCollision* voice = FindVoice(imp);
  if (!voice) return;

  Vec3 position = data.pos;
  if (position.y - player.body_pos.y < kKneeHeight) position.y += kKneeHeight;
  voice->Object().SetPosition(position);
  voice->lastPlay = now;
  // A hit of 200 plays at half of the voice's own volume, and from 400 on at all of it.
  voice->sound->SetVolume(Clamp01(imp / kLoudest) * voice->mulVolume);
  voice->sound->Play();
  ShowImpact(imp, position);
}

PlayerSoundCollision* PlayerSoundCollision::FindVoice(float imp) {
  PlayerSoundCollision* best = nullptr;
  for (const Ref<PlayerSoundCollision>& voice : arr) {
    if (voice->sound->IsPlaying() || imp < voice->impactMin || imp > voice->impactMax) continue;
    // Ties go to the earlier voice in the list.
    if (!best || voice->lastPlay < best->lastPlay) best = voice;
  }
  return best;
}

void PlayerSoundCollision::ShotParticles(const ImpactHandler::Data& data) {
  if (!PlayerGlobalData::me) return;
  const float distance = hCamera::GetMinDist(data.pos);
  for (const PlayerGlobalData::ShotParticle& effect : PlayerGlobalData::me->ShotsParticles) {
    // These are lower bounds only, so a distant shot can play several effects at once.
    if (effect.MinDist <= distance)
      CachParticles::PlayAll(data.pos, Quat::Between(Vec3::kUp, data.dir), effect.Particle);
  }
}

}  // namespace kestro
