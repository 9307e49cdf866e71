#include "content/bake/sound/SurfaceSounds.h"

#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Sound.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

/// What a surface sounds like when something strikes or rubs it.
struct Timbre {
  std::string_view name;
  float grit_hz;                ///< The middle of its noise.
  float softness;               ///< How long it takes to give way (s).
  float squeal_hz;              ///< Of a sliding tyre; 0 for loose ground, which only rustles.
  std::vector<Resonance> ring;  ///< Empty for what does not ring.
};

std::vector<Timbre> Timbres() {
  return {
      {"Asphalt", 1300, 0.009f, 860, {}},
      {"Paving", 2100, 0.006f, 980, {{740, 0.4f, 0.008f}}},
      {"Grass", 2800, 0.035f, 0, {}},
      {"Sand", 1100, 0.045f, 0, {}},
      {"Metal", 2600, 0.004f, 1150, {{410, 0.7f, 0.04f}, {1130, 0.6f, 0.035f}, {2350, 0.4f, 0.025f}}},
      {"Glass", 4200, 0.004f, 1300, {{2700, 0.4f, 0.02f}, {4350, 0.4f, 0.015f}}},
      {"Wood", 1500, 0.008f, 900, {{260, 0.5f, 0.018f}, {620, 0.35f, 0.012f}}},
      // A hollow shell that knocks briefly; and a heavy, soft one that only thuds.
      {"Plastic", 1900, 0.005f, 940, {{480, 0.35f, 0.01f}, {1270, 0.25f, 0.007f}}},
      {"Rubber", 600, 0.022f, 700, {}},
  };
}

Sound Strike(const Timbre& timbre, float pitch, uint64_t seed) {
  Sound grit = Sound::Noise(0.35f, seed).BandPass(timbre.grit_hz * pitch, 0.7f).Normalize();
  return grit.Decay(timbre.softness, timbre.softness / 3).Mix(Sound::Struck(0.35f, timbre.ring), 0.6f);
}

/// The heel, then the sole.
Sound Footstep(const Timbre& timbre) {
  Sound step = Sound::Tone(0.15f, Signal::Glide(170, 80, 0.01f)).Decay(0.014f);
  step.Mix(Strike(timbre, 0.8f, 1), 0.6f).Mix(Strike(timbre, 1.1f, 2), 0.3f, 0.055f);
  return step.LowPass(5500).Fade(0, 0.1f).Normalize(0.9f);
}

/// Off what is hard, the bullet whines away.
Sound BulletHit(const Timbre& timbre) {
  Sound hit = Strike(timbre, 1.3f, 3).Mix(Sound::Tone(0.12f, Signal::Glide(320, 90, 0.008f)).Decay(0.012f), 0.7f);
  if (timbre.squeal_hz > 0) hit.Mix(Sound::Tone(0.35f, Signal::Glide(3600, 1500, 0.12f)).Decay(0.05f, 0.02f), 0.07f);
  return hit.Fade(0, 0.1f).Normalize(0.8f);
}

/// Rubber sticks and slips at a pitch that never holds still.
Sound Squeal(float seconds, float hz) {
  Sound squeal(seconds);
  for (const auto& [ratio, level] : {std::pair{1.f, 1.f}, {1.13f, 0.5f}, {1.49f, 0.3f}}) {
    const Sound waver = Sound::Noise(seconds + 0.1f, RoundToInt(ratio * 100)).LowPass(14).Normalize(0.05f);
    const auto pitch = [&, base = hz * ratio](float time) {
      return base * (1 + waver.samples[static_cast<size_t>(time * Sound::kSampleRate)]);
    };
    squeal.Mix(Sound::Harmonics(seconds, pitch, {1, 0.35f, 0.12f}), level);
  }
  return squeal.Mix(Sound::Noise(seconds, 4).BandPass(hz * 1.2f, 3), 2.5f).Normalize();
}

/// Loud, for a wheel plays it at less than a third of its volume.
Sound TyreLoop(const Timbre& timbre) {
  constexpr float kLength = 2.3f, kOverlap = 0.3f;
  Sound tyre = Sound::Noise(kLength, 5).LowPass(220).Normalize(0.7f);
  tyre.Mix(timbre.squeal_hz > 0
               ? Squeal(kLength, timbre.squeal_hz)
               : Sound::Noise(kLength, 6).BandPass(timbre.grit_hz / 2, 0.6f).LowPass(2000).Normalize());
  return tyre.Loop(kOverlap).BeginQuietly().Normalize().Drive(1.5f).Normalize();
}

}  // namespace

std::string surface_sounds::Step(std::string_view surface) { return Format("Sounds/Surfaces/{}Step.wav", surface); }
std::string surface_sounds::Shot(std::string_view surface) { return Format("Sounds/Surfaces/{}Shot.wav", surface); }
std::string surface_sounds::Tyre(std::string_view surface) { return Format("Sounds/Surfaces/{}Tyre.wav", surface); }

void BakeSurfaceSounds(const Output& output) {
  for (const Timbre& timbre : Timbres()) {
    WriteSound(output, surface_sounds::Step(timbre.name), Footstep(timbre));
    WriteSound(output, surface_sounds::Shot(timbre.name), BulletHit(timbre));
    WriteSound(output, surface_sounds::Tyre(timbre.name), TyreLoop(timbre));
  }
}

}  // namespace kestro::bake
