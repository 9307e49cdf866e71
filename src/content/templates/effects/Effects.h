#pragma once

#include <string_view>

#include "engine/render/ParticleSystem.h"

namespace kestro {

class AudioSource;
class SceneObject;

/// Whether particles are lit by the scene, or shine by themselves.
enum class ParticleLook { kDust, kGlow };

/// One puff of `count` particles each time that the effect pool plays it. The caller tunes the rest.
ParticleSystem& AddBurst(SceneObject& object, Color color, int count, ParticleLook look = ParticleLook::kDust);
/// A burst of sparks that fly along the object's forward axis and fall.
ParticleSystem& AddSparks(SceneObject& object, int count);
/// A burst of smoke or dust that drifts upwards, and swells to `growth` times its size as it thins out.
ParticleSystem& AddCloud(SceneObject& object, Color color, int count, ParticleSystem::Range size, float growth);
/// A burst of tumbling pieces that are thrown along the object's up axis and fall.
ParticleSystem& AddChips(SceneObject& object, Color color, int count, ParticleSystem::Range size);
/// Turns a burst into `rate` particles a second, for as long as its object is active.
ParticleSystem& MakeSteady(ParticleSystem& particles, float rate);
/// A looping sound in the world that carries `range` metres.
AudioSource& AddLoop(SceneObject& object, std::string_view path, float range);
/// A sound in the world that carries `range` metres, a little different in pitch at each playing.
AudioSource& AddSound(SceneObject& object, std::string_view path, float range, float volume = 1);

}  // namespace kestro
