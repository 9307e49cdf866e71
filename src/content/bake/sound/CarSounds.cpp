/*
 * Synthesises the sounds of the cars and writes them out, from engine and horn loops to crashes,
 * fire and doors. Small builders make single events such as a firing, a falling piece or a thump,
 * and the larger sounds mix many of them with filtered noise. Random draws come from generators
 * asked for by name, so the order of the draws is part of the recipe.
 */
#include "content/bake/sound/CarSounds.h"

#include "content/bake/cars/CarDesign.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Sound.h"

namespace kestro::bake {
namespace {

/// One cylinder's firing: a puff of pressure that rings in the pipe, with the hiss of the gas and a diesel's knock.
Sound Firing(const CarDesign::Voice& voice, uint64_t seed) {
  constexpr float kLength = 0.1f;
  const float period = 1 / voice.firing_hz;
  // The half-lives are fractions of the firing period, so a faster engine gets shorter puffs: at
  // 50 Hz the period is 20 ms and the pipe's main note halves every 8 ms.
  Sound firing = Sound::Struck(kLength, {{voice.firing_hz, 0.35f, period * 0.7f},
                                         {voice.pipe_hz, 1, period * 0.4f},
                                         {voice.pipe_hz * 2.3f, 0.7f + voice.rasp * 0.5f, period * 0.25f},
                                         {voice.pipe_hz * 4.1f, 0.3f + voice.rasp * 0.5f, period * 0.15f}});
  firing.Mix(Sound::Noise(kLength, seed).BandPass(voice.pipe_hz * 4, 0.8f).Decay(period * 0.25f, 0.001f), voice.rasp);
  return firing.Mix(Sound::Noise(kLength, seed + 1).BandPass(2100, 2).Decay(0.0015f, 0.0002f), voice.knock * 3);
}

/// The cylinders differ in strength and timing, which gives the note its undertones: the burble of a big engine.
Sound EngineLoop(const CarDesign& design) {
  const CarDesign::Voice& voice = design.voice;
  Random random = RandomFor("Engine " + design.name);
  std::vector<float> character(voice.cylinders);
  for (float& trait : character) trait = random.Range(-1.f, 1.f) * voice.burble;

  // Whole rounds of the cylinders, in about two seconds, so that the pattern of traits closes at
  // the seam. Six cylinders at 40 Hz give 80 / 6, rounded to 13 rounds: 78 firings in 1.95 s.
  const int firings = voice.cylinders * RoundToInt(2 * voice.firing_hz / static_cast<float>(voice.cylinders));
  Sound loop;
  for (int i = 0; i < firings; ++i) {
    const float trait = character[i % voice.cylinders];
    // The half beat keeps the first firing from starting before zero: even a trait of -1 leaves it
    // at 0.185 beats or later.
    const float beat = static_cast<float>(i) + 0.5f + trait * 0.3f + random.Range(-0.015f, 0.015f);
    // Firing uses up two seeds, so steps of two give neighbouring firings different noise.
    loop.Mix(Firing(voice, 2 * i + 1), (1 + trait) * random.Range(0.92f, 1.08f), beat / voice.firing_hz);
  }
  loop.HighPass(30).Normalize().Drive(1.6f).LowPass(1500 + 2400 * Max(voice.rasp, voice.knock));
  // By loudness, not by peak: a burbling engine has the highest peaks, and would be the quietest.
  return loop.WrapAround(static_cast<float>(firings) / voice.firing_hz).BeginQuietly().SetLoudness(0.22f);
}

// Needs no joining at the seam, because both notes and their overtones fit the length in whole
// cycles: 502 Hz makes 251 in half a second. Another length would have to keep that true.
Sound HornLoop(const car_sounds::Horn& horn) {
  constexpr float kLength = 0.5f;
  const std::vector<float> brass = {0.8f, 1, 0.75f, 0.55f, 0.6f, 0.4f, 0.22f, 0.12f, 0.06f};
  Sound sound = Sound::Harmonics(kLength, horn.low_hz, brass);
  return sound.Mix(Sound::Harmonics(kLength, horn.high_hz, brass), 0.7f).Normalize().Drive(1.4f).Normalize(0.55f);
}

/// Small pieces that land one after another, ever more faintly.
Sound Scatter(Random& random, int pieces, float seconds, float hz, float half_life) {
  Sound sound;
  for (int i = 0; i < pieces; ++i) {
    // Squaring crowds the pieces towards the start: a draw of 0.5 lands at a quarter of the time.
    const float when = Square(random.Value()), pitch = hz * random.Range(0.55f, 1.6f);
    // Nine half-lives take a piece down to 1/512, so its end is not heard as a cut.
    const Sound piece = Sound::Struck(half_life * 9, {{pitch, 1, half_life}, {pitch * 1.53f, 0.6f, half_life / 2}});
    sound.Mix(piece, (1 - 0.85f * when) * random.Range(0.3f, 1.f), when * seconds);
  }
  return sound.Normalize();
}

Sound Thump(float hz, float half_life) {
  return Sound::Tone(half_life * 9, Signal::Glide(hz * 2, hz, half_life / 2)).Decay(half_life);
}

/// The thump of the body, the boom of a panel, and the crunch of what gives way.
Sound Crash(std::string_view name) {
  // The name is the sound's path, so the crashes share one recipe and differ by their draws.
  Random random = RandomFor(name);
  const float pitch = random.Range(0.85f, 1.2f);
  Sound crash = Thump(55 * pitch, 0.05f);
  crash.Mix(Sound::Struck(0.5f, {{143 * pitch, 1, 0.05f}, {231 * pitch, 0.8f, 0.04f}, {389 * pitch, 0.6f, 0.035f}}),
            0.4f);
  crash.Mix(Sound::Noise(0.5f, random.Range(1, 999)).LowPass(Signal::Glide(5000, 500, 0.04f)).Decay(0.05f), 1.3f);
  crash.Mix(Scatter(random, 30, 0.2f, 1100, 0.005f), 0.7f);
  return crash.Drive(1.8f).Fade(0, 0.15f).Normalize();
}

Sound Crumple() {
  Random random = RandomFor("Crumple");
  // Driven before the rest is mixed in, so that only the dense pieces grind together.
  Sound crumple = Scatter(random, 90, 0.45f, 650, 0.008f).Drive(3);
  crumple.Mix(Thump(42, 0.09f), 1.2f).Mix(Scatter(random, 16, 0.8f, 2400, 0.014f), 0.25f, 0.2f);
  return crumple.Reverb(0.6f, 0.15f).Fade(0, 0.3f).Normalize();
}

Sound Shatter() {
  Random random = RandomFor("Shatter");
  Sound glass = Sound::Noise(0.5f, 5).HighPass(2200).Decay(0.045f, 0.0005f);
  glass.Mix(Thump(170, 0.012f), 0.6f).Mix(Scatter(random, 70, 0.9f, 4600, 0.018f), 0.8f, 0.01f);
  return glass.Fade(0, 0.1f).Normalize(0.8f);
}

Sound Explosion() {
  Random random = RandomFor("Explosion");
  Sound blast = Sound::Noise(3, 6).LowPass(Signal::Glide(5000, 160, 0.08f)).Decay(0.3f).Normalize();
  blast.Mix(Thump(34, 0.22f), 0.8f).Mix(Sound::Noise(3, 7).LowPass(110).Normalize().Decay(0.55f, 0.1f), 0.7f);
  // The debris joins after the drive, which would otherwise squash it into the blast.
  blast.Drive(3).Mix(Scatter(random, 30, 1.6f, 1300, 0.012f), 0.16f, 0.45f);
  return blast.Reverb(1.2f, 0.2f, 1.6f).Fade(0, 1).Normalize(0.95f);
}

/// The roar of what burns, which swells and sinks, under the crackle of what bursts in the heat. It loops.
Sound Fire() {
  constexpr float kLength = 3.3f, kOverlap = 0.3f;
  Random random = RandomFor("Fire");
  // A control curve, not something to hear: peaks of 0.45 about the 0.6 below keep the gain
  // between 0.15 and 1.05, so the roar never stops.
  const Sound swell = Sound::Noise(kLength, 11).LowPass(2.5f).Normalize(0.45f);
  const auto breathing = [&swell](float time) {
    return 0.6f + swell.samples[Min(static_cast<size_t>(time * Sound::kSampleRate), swell.samples.size() - 1)];
  };
  Sound fire = Sound::Noise(kLength, 12).LowPass(260, 0.9f).Normalize().Gain(breathing);
  fire.Mix(Sound::Noise(kLength, 13).BandPass(650, 0.8f).Normalize().Gain(breathing), 0.35f);
  for (int i = 0; i < 110; ++i) {
    const float size = Square(random.Value());
    const Sound pop =
        Sound::Noise(0.03f, 20 + i).HighPass(random.Range(1200.f, 3500.f)).Decay(Lerp(0.0015f, 0.006f, size), 0.0003f);
    // The latest start leaves room for the whole pop, so that none lengthens the sound and shifts
    // the seam.
    fire.Mix(pop, Lerp(0.05f, 0.3f, size), random.Range(0.f, kLength - 0.03f));
  }
  return fire.Loop(kOverlap).BeginQuietly().SetLoudness(0.2f);
}

Sound Latch(float pitch) { return Sound::Struck(0.08f, {{1250 * pitch, 1, 0.006f}, {2700 * pitch, 0.6f, 0.004f}}); }

Sound DoorOpen() {
  // A light click first, then a lower one together with the door's weight, 0.06 s later.
  return Latch(1.2f).Gain(0.4f).Mix(Latch(0.8f), 0.6f, 0.06f).Mix(Thump(120, 0.018f), 0.7f, 0.06f).Normalize(0.6f);
}

Sound DoorShut() {
  Sound door = Thump(68, 0.03f).Mix(Sound::Noise(0.2f, 8).LowPass(700).Decay(0.02f), 2.2f);
  return door.Mix(Latch(0.9f), 0.25f, 0.015f).Drive(1.3f).Normalize(0.85f);
}

}  // namespace

void BakeCarSounds(const Output& output) {
  for (const CarDesign& design : CarDesigns()) WriteSound(output, design.EngineSoundPath(), EngineLoop(design));
  for (const car_sounds::Horn& horn : car_sounds::kHorns) WriteSound(output, horn.path, HornLoop(horn));
  for (const std::string_view path : car_sounds::kCrashes) WriteSound(output, path, Crash(path));
  WriteSound(output, car_sounds::kCrumple, Crumple());
  WriteSound(output, car_sounds::kShatter, Shatter());
  WriteSound(output, car_sounds::kExplosion, Explosion());
  WriteSound(output, car_sounds::kFire, Fire());
  WriteSound(output, car_sounds::kDoorOpen, DoorOpen());
  WriteSound(output, car_sounds::kDoorShut, DoorShut());
}

}  // namespace kestro::bake
