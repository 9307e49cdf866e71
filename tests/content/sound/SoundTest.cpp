/*
 * Checks the sound toolkit on tones whose spectrum can be worked out by hand, then the baked clips
 * as the engine loads them. Level() measures one frequency of a synthesised sound, while Baked()
 * turns a clip's 16-bit samples back into a Sound, so that the toolkit's own measures of loudness
 * and peak can be used on it. The tests of loops, engines and music need the baked clips to be
 * there already.
 */
#include <gtest/gtest.h>

#include <complex>

#include "content/bake/cars/CarDesign.h"
#include "content/bake/sound/CarSounds.h"
#include "content/bake/sound/SoundPaths.h"
#include "content/bake/sound/SurfaceSounds.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Sound.h"
#include "engine/audio/AudioClip.h"
#include "support/DataFolderOverride.h"

namespace kestro::bake {
namespace {

/// The amplitude of one frequency.
double Level(const Sound& sound, double hz) {
  // Turns the samples against a wave of the wanted frequency, so that other frequencies cancel out
  // over whole cycles. The tones here last one second at whole frequencies, which makes that
  // exact.
  std::complex<double> sum;
  double index = 0;
  for (const float sample : sound.samples)
    sum += std::polar(1.0, 2 * kPi * hz * index++ / Sound::kSampleRate) * double{sample};
  // A real wave shares its strength between hz and -hz: a sine of amplitude 1 over n samples sums
  // to n / 2, and doubling that over n gives 1.
  return 2 * std::abs(sum) / index;
}

TEST(Synthesiser, WavesHaveTheirFourierSeries) {
  // The first three harmonics: a triangle has 8/π² and a ninth of it, a saw 2/π over 1, 2 and 3, a
  // square 4/π and a third of it.
  const std::tuple<Wave, double, double, double> kSeries[] = {{Wave::kSine, 1, 0, 0},
                                                              {Wave::kTriangle, 0.811, 0, 0.090},
                                                              {Wave::kSaw, 0.637, 0.318, 0.212},
                                                              {Wave::kSquare, 1.273, 0, 0.424}};
  for (const auto& [wave, first, second, third] : kSeries) {
    const Sound tone = Sound::Tone(1, NoteHz(57), wave);
    EXPECT_NEAR(Level(tone, 220), first, 0.005);
    EXPECT_NEAR(Level(tone, 440), second, 0.005);
    EXPECT_NEAR(Level(tone, 660), third, 0.005);
  }
}

TEST(Synthesiser, FiltersCutTwelveDecibelsAnOctave) {
  const Sound pair = Sound::Tone(1, 250).Mix(Sound::Tone(1, 1000));
  // Each filter gets its own copy of the pair. At its cutoff it leaves 0.7; the other tone is two
  // octaves away, so 24 dB down, which is 1/16.
  const Sound low = Sound(pair).LowPass(250), high = Sound(pair).HighPass(1000);
  EXPECT_NEAR(Level(low, 250), 0.7, 0.01);
  EXPECT_NEAR(Level(low, 1000), 1 / 16., 0.005);
  EXPECT_NEAR(Level(high, 250), 1 / 16., 0.005);
  EXPECT_NEAR(Level(Sound(pair).BandPass(1000), 1000), 1, 0.01);
}

TEST(Synthesiser, ALoopHasNoJumpAtItsSeam) {
  // The loop keeps one second, which holds 30.25 cycles. Simply cut there, it would end a quarter
  // of a cycle out of step with its start.
  const Sound loop = Sound::Tone(1.1f, 30.25f).Loop(0.1f);
  EXPECT_FLOAT_EQ(loop.Seconds(), 1);
  EXPECT_NEAR(loop.samples.back(), loop.samples.front(), 0.01f);
}

TEST(Synthesiser, TheEngineReadsWhatItWrites) {
  const DataFolderOverride data;
  // Tests both limits of the format: 3 is held at the largest sample, and the shorter second
  // channel is filled up with silence. Channels alternate, so samples[1] is the second channel's
  // first and back() its last.
  WriteSound(Output(data.Path()), "Pair.wav", Sound::Of(0.5f, 3.f), Sound::Of(0.25f, -0.5f));
  const auto clip = AudioClip::Load("Pair");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Length(), 0.5f);
  const std::vector<int16_t> samples = clip->Decode();
  EXPECT_EQ(samples[0], INT16_MAX);
  EXPECT_NEAR(samples[1], -INT16_MAX / 2, 1);
  EXPECT_EQ(samples.back(), 0);
}

/// The first channel of a baked clip.
Sound Baked(std::string_view path) {
  // A clip that can't be loaded gives an empty Sound, which the callers' checks of length or
  // loudness then reject.
  const auto clip = AudioClip::Load(path);
  Sound sound;
  if (!clip) return sound;
  const std::vector<int16_t> samples = clip->Decode();
  for (size_t i = 0; i < samples.size(); i += clip->ChannelCount())
    sound.samples.push_back(samples[i] / float{INT16_MAX});
  return sound;
}

TEST(Loops, StartWithoutAClickAndGoRoundWithoutASeam) {
  std::vector<std::string> loops;
  for (const CarDesign& design : CarDesigns()) loops.push_back(design.EngineSoundPath());
  for (const car_sounds::Horn& horn : car_sounds::kHorns) loops.emplace_back(horn.path);
  loops.emplace_back(car_sounds::kFire);
  for (const char* surface : {"Asphalt", "Paving", "Grass", "Sand", "Metal", "Glass", "Wood", "Plastic", "Rubber"})
    loops.push_back(surface_sounds::Tyre(surface));
  for (const std::string& path : loops) {
    SCOPED_TRACE(path);
    const Sound loop = Baked(path);
    ASSERT_GT(loop.Seconds(), 0.4f);
    // The step across the seam may be no greater than the steepest step inside the loop, so it is
    // judged by how rough the sound itself is.
    float steepest = 0;
    for (size_t i = 1; i < loop.samples.size(); ++i)
      steepest = Max(steepest, std::abs(loop.samples[i] - loop.samples[i - 1]));
    EXPECT_LT(std::abs(loop.samples.front()), 0.02f);
    EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), steepest);
  }
}

TEST(Engines, AreEquallyLoudAndUnclipped) {
  for (const CarDesign& design : CarDesigns()) {
    SCOPED_TRACE(design.name);
    const Sound loop = Baked(design.EngineSoundPath());
    // Decibels below full scale: the loudness must lie between about 0.20 and 0.25.
    EXPECT_NEAR(20 * std::log10(loop.Loudness()), -13, 1);
    EXPECT_LE(loop.Peak(), 0.9f);
  }
}

TEST(Music, EveryTrackIsLoudEnoughUnclippedAndLoops) {
  for (const std::string_view path : sound_paths::kMusic) {
    SCOPED_TRACE(path);
    const auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    Sound both;
    for (const int16_t sample : clip->Decode()) both.samples.push_back(sample / float{INT16_MAX});
    EXPECT_GT(both.Loudness(), 0.07f);
    EXPECT_LT(both.Peak(), 0.95f);
    // Channels are left interleaved, so in a stereo track the last sample belongs to the second
    // channel and is compared with that channel's first, samples[1].
    EXPECT_NEAR(both.samples.back(), both.samples[1], 0.03f);
  }
}

}  // namespace
}  // namespace kestro::bake
