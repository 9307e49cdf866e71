#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace kestro {

class AudioSource;
class ParticleSystem;
class SceneObject;

/// Whether particles are lit by the scene, or shine by themselves.
enum class ParticleLook { kDust, kGlow };

/// One puff of `count` particles each time that the effect pool plays it. The caller tunes the rest.
ParticleSystem& AddBurst(SceneObject& object, Color color, int count, ParticleLook look = ParticleLook::kDust);
/// A burst of sparks that fly along the object's forward axis and fall.
ParticleSystem& AddSparks(SceneObject& object, int count);
/// A sound in the world that carries `range` metres, a little different in pitch at each playing.
AudioSource& AddSound(SceneObject& object, std::string_view path, float range, float volume = 1);

}  // namespace kestro
