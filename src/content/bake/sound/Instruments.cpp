/*
 * Builds single notes and drum strokes from tones, partials and noise. Most of the pitched
 * instruments last longer than the seconds asked for, since a release or ring is added; the drums
 * take no pitch.
 */
#include "content/bake/sound/Instruments.h"

#include "engine/math/Scalar.h"

namespace kestro::bake {
namespace {

float Sine(float hz, float time) { return std::sin(2 * kPi * hz * time); }

}  // namespace

Sound Strings(float hz, float seconds) {
  // One saw is sharp and one flat by this factor, so they beat: at 440 Hz they lie 3.5 Hz apart.
  constexpr float kRelease = 0.35f, kDetuning = 1.004f;
  return Sound::Tone(seconds + kRelease, hz * kDetuning, Wave::kSaw)
      .Mix(Sound::Tone(seconds + kRelease, hz / kDetuning, Wave::kSaw))
      .LowPass(Signal::Glide(700, 1900, 0.6f))
      .Fade(0.18f, kRelease);
}

Sound ElectricPiano(float hz, float seconds) {
  constexpr float kRelease = 0.15f;
  const auto tine = [hz](float time) {
    // Depth of the phase modulation: 1.75 at the stroke, 1.05 after 0.15 s, then towards 0.35, so
    // the attack is the brightest part.
    const float brightness = 0.35f + 1.4f * std::exp2(-time / 0.15f);
    return std::sin(2 * kPi * hz * time + brightness * Sine(hz, time)) * (1 + 0.12f * Sine(4.5f, time));
  };
  return Sound::Of(seconds + kRelease, tine).HighPass(80).Decay(0.6f).Fade(0.004f, kRelease);
}

Sound Marimba(float hz, float seconds) {
  return Sound::Struck(seconds + 0.4f, {{hz, 1, 0.16f}, {4 * hz, 0.3f, 0.04f}, {9.2f * hz, 0.08f, 0.012f}});
}

Sound Pluck(float hz, float seconds) {
  // The cut-off follows the pitch, so that high and low notes are equally bright.
  return Sound::Tone(seconds + 0.2f, hz, Wave::kSaw)
      .LowPass(Signal::Glide(7 * hz, 1.5f * hz, 0.05f), 1.1f)
      .Decay(0.12f);
}

Sound SoftLead(float hz, float seconds) {
  constexpr float kRelease = 0.08f;
  const auto vibrato = [hz](float time) { return hz * (1 + 0.005f * SmoothStep(time / 0.4f) * Sine(5.3f, time)); };
  return Sound::Harmonics(seconds + kRelease, vibrato, {1, 0.35f, 0.3f, 0.1f, 0.09f, 0.03f, 0.02f})
      .Gain(Signal::Glide(1, 0.6f, 0.15f))
      .Fade(0.012f, kRelease);
}

// Adds nothing to the length, so the closing fade falls within the seconds asked for.
Sound Bass(float hz, float seconds) {
  return Sound::Tone(seconds, hz, Wave::kSaw)
      .LowPass(Signal::Glide(1100, 280, 0.06f), 1)
      .Mix(Sound::Tone(seconds, hz), -0.5f)  // A rising saw's own first harmonic is upside down.
      .Decay(0.5f)
      .Fade(0.004f, 0.03f);
}

Sound KickDrum() { return Sound::Tone(0.3f, Signal::Glide(170, 48, 0.018f)).Decay(0.06f, 0.001f).Drive(1.6f); }

Sound SnareDrum() {
  return Sound::Noise(0.3f)
      .BandPass(2600, 0.6f)
      .Decay(0.04f)
      .Mix(Sound::Tone(0.2f, Signal::Glide(260, 180, 0.01f), Wave::kTriangle).Decay(0.025f), 0.6f)
      .Normalize(1);
}

// Eight half-lives leave 1/256 at the end, so one number sets both decay and length.
Sound HiHat(float half_life) {
  return Sound::Noise(8 * half_life, 2).HighPass(7000).LowPass(13000).Decay(half_life, 0.001f).Normalize(1);
}

}  // namespace kestro::bake
