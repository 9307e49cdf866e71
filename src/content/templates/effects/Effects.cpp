#include "content/templates/effects/Effects.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/startup/audio/AudioInfo.h"

namespace kestro {

ParticleSystem& AddBurst(SceneObject& object, Color color, int count, ParticleLook look) {
  auto& burst = object.Add<ParticleSystem>();
  burst.material = Material::Create(look == ParticleLook::kGlow ? "ParticleAdditive" : "Particle");
  burst.plays_on_enable = burst.looping = false;
  burst.duration = 0.1f;
  burst.rate = 0;
  burst.burst = count;
  burst.start_color = color;
  burst.drag = 3;
  return burst;
}

ParticleSystem& AddSparks(SceneObject& object, int count) {
  ParticleSystem& sparks = AddBurst(object, Color::Hex(0xffcf70), count, ParticleLook::kGlow);
  sparks.direction = Vec3::kForward;
  sparks.spread = 70;
  sparks.lifetime = {0.15f, 0.45f};
  sparks.speed = {2, 7};
  sparks.size = {0.03f, 0.06f};
  sparks.gravity = 1;
  sparks.stretch = 0.03f;
  sparks.end_tint = Color::Hex(0xff6020);
  return sparks;
}

AudioSource& AddSound(SceneObject& object, std::string_view path, float range, float volume) {
  auto& source = object.Add<AudioSource>();
  source.clip = AudioClip::Load(path);
  source.max_distance = range;
  source.min_distance = Max(source.min_distance, range / 15);
  source.SetVolume(volume);
  auto& variety = object.Add<AudioInfo>();
  variety.useAsMul = true;
  variety.MinPitch = 0.93f;
  variety.MaxPitch = 1.07f;
  return source;
}

}  // namespace kestro
