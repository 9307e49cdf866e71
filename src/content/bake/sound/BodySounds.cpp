#include "content/bake/sound/BodySounds.h"

#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Sound.h"
#include "engine/math/Vector.h"

namespace kestro::bake {
namespace {

/// The chest's dull boom under the slap of clothes. `weight` runs from 0 for a shove to 1 for a car.
Sound Blow(float weight, uint64_t seed) {
  constexpr float kLength = 0.45f;
  Sound blow = Sound::Tone(kLength, Signal::Glide(Lerp(210, 160, weight), Lerp(90, 55, weight), 0.015f));
  blow.Decay(Lerp(0.022f, 0.05f, weight));
  Sound slap = Sound::Noise(kLength, seed).LowPass(Signal::Glide(Lerp(1400, 4200, weight), 350, 0.012f)).Normalize();
  Sound rustle = Sound::Noise(kLength, seed + 1).BandPass(2400, 0.8f).Normalize();
  return blow.Mix(slap.Decay(Lerp(0.012f, 0.028f, weight)), 0.8f).Mix(rustle.Decay(0.04f, 0.03f), 0.07f);
}

/// Rounded off, so that it carries on small speakers too.
Sound Finished(Sound sound) { return sound.Normalize().Drive(2).Fade(0, 0.1f).Normalize(); }

}  // namespace

void BakeBodySounds(const Output& output) {
  WriteSound(output, body_sounds::kBump, Finished(Blow(0, 1)));
  WriteSound(output, body_sounds::kThump, Finished(Blow(0.5f, 3)));
  // The limbs follow the trunk.
  WriteSound(output, body_sounds::kSlam, Finished(Blow(1, 5).Mix(Blow(0.3f, 7), 0.4f, 0.09f)));
}

}  // namespace kestro::bake
