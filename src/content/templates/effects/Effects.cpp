/*
 * Builds particle effects and world sounds by layering presets on two bases. AddBurst sets up a
 * one-shot puff, which the sparks, the cloud and the chips then retune, while AddSource loads a
 * clip and sets how far it carries, for the looping and the varied sounds to finish. Each function
 * adds its component to the object it is given and returns a reference, so a caller can still
 * change any value. MakeSteady works on a finished burst and overrides its count and its play
 * flags.
 */
#include "content/templates/effects/Effects.h"

#include "content/bake/effects/Sprites.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/startup/audio/AudioInfo.h"

namespace kestro {
namespace {

AudioSource& AddSource(SceneObject& object, std::string_view path, float range) {
  auto& source = object.Add<AudioSource>();
  source.clip = AudioClip::Load(path);
  source.max_distance = range;
  // The near distance grows with the range, so 60 m gives 4 m; a short range keeps the larger
  // value that the new source already has.
  source.min_distance = Max(source.min_distance, range / 15);
  return source;
}

}  // namespace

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

ParticleSystem& AddCloud(SceneObject& object, Color color, int count, ParticleSystem::Range size, float growth) {
  ParticleSystem& cloud = AddBurst(object, color, count);
  cloud.material->SetMainTexture(assets::LoadTexture(bake::sprites::kCloud));
  cloud.size = size;
  cloud.spin = {-40, 40};
  cloud.gravity = -0.12f;
  // Swells fast, then slows: with a growth of 3 the puff is 2.1 times its size after 30% of its
  // life, and needs the other 70% to reach 3.
  cloud.size_over_life = Curve::Smooth({{0, 1}, {0.3f, Lerp(1, growth, 0.55f)}, {1, growth}});
  cloud.alpha_over_life = Curve::Linear({{0, 0.3f}, {0.08f, 1}, {0.45f, 0.55f}, {1, 0}});
  return cloud;
}

ParticleSystem& AddChips(SceneObject& object, Color color, int count, ParticleSystem::Range size) {
  ParticleSystem& chips = AddBurst(object, color, count);
  chips.material->SetMainTexture(assets::LoadTexture(bake::sprites::kShard));
  chips.size = size;
  chips.spread = 55;
  chips.speed = {1.5f, 4.5f};
  chips.lifetime = {0.5f, 1};
  chips.spin = {-700, 700};
  chips.gravity = 1;
  // Far below the burst's drag of 3, so that the pieces keep the speed of their throw.
  chips.drag = 0.4f;
  chips.alpha_over_life = Curve::Linear({{0.8f, 1}, {1, 0}});
  return chips;
}

ParticleSystem& MakeSteady(ParticleSystem& particles, float rate) {
  particles.plays_on_enable = particles.looping = true;
  // Without this, each loop of the 0.1 s duration would throw the whole burst again on top of the
  // steady rate.
  particles.burst = 0;
  particles.rate = rate;
  return particles;
}

AudioSource& AddLoop(SceneObject& object, std::string_view path, float range) {
  AudioSource& source = AddSource(object, path, range);
  source.loop = true;
  return source;
}

AudioSource& AddSound(SceneObject& object, std::string_view path, float range, float volume) {
  AudioSource& source = AddSource(object, path, range);
  source.SetVolume(volume);
  auto& variety = object.Add<AudioInfo>();
  variety.useAsMul = true;
  variety.MinPitch = 0.93f;
  variety.MaxPitch = 1.07f;
  return source;
}

}  // namespace kestro
