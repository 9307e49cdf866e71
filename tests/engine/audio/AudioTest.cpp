/*
 * Plays generated tones through the audio system and measures the mixed samples, with no sound
 * card. After each frame's steps the fixture updates the sources and mixes one frame of stereo
 * into `heard`. Without a call to OpenOffline there is no device, and the sources merely keep
 * time.
 */
#include <sndfile.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/DataFolderOverride.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class Audio : public SceneTest {
 protected:
  Audio() {
    systems.after_steps = [this] {
      audio::Update(timing::UnscaledFrameTime());
      // Overwrites the buffer, so `heard` holds the latest frame alone.
      audio::MixOffline(heard);
    };
    WriteTone("Tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  }
  ~Audio() override {
    audio::Close();
    // Group levels outlive a test, so those changed here are put back for the next one.
    for (const AudioGroup group : {AudioGroup::kMaster, AudioGroup::kMusic}) audio::SetGroupDecibels(group, 0);
  }

  /// One second of 600 Hz, which is a whole number of cycles in each frame.
  void WriteTone(const char* name, int format, float hz = 600) {
    SF_INFO info = {.samplerate = audio::kOfflineSampleRate, .channels = 1, .format = format};
    SNDFILE* file = sf_open((data.Path() / name).c_str(), SFM_WRITE, &info);
    for (int i = 0; i < audio::kOfflineSampleRate; ++i) {
      const float sample = 0.25f * std::sin(2 * kPi * hz * static_cast<float>(i) / audio::kOfflineSampleRate);
      sf_write_float(file, &sample, 1);
    }
    sf_close(file);
  }

  static AudioSource& Playing(Vec3 position = {}, const char* path = "Tone") {
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
    source.Object().SetPosition(position);
    source.clip = AudioClip::Load(path);
    source.Play();
    return source;
  }

  /// The peaks of the left and the right speaker, once changes have settled.
  Vec2 Listen() {
    RunFrames(4);
    Vec2 peaks;
    // Left and right samples alternate, so even indices belong to the left speaker.
    for (size_t i = 0; i < heard.size(); ++i) peaks[i % 2] = Max(peaks[i % 2], std::abs(heard[i]));
    return peaks;
  }

  DataFolderOverride data;
  // Two channels for a sixtieth of a second.
  std::vector<float> heard = std::vector<float>(2 * audio::kOfflineSampleRate / 60);
};

TEST_F(Audio, SourcesKeepTheSameTimeWithAndWithoutADevice) {
  // The sources must go by unscaled time, so they play on although game time stands still.
  timing::SetTimeScale(0);
  for (const bool with_device : {false, true}) {
    SCOPED_TRACE(with_device);
    if (with_device) audio::OpenOffline();
    AudioSource &once = Playing(), &looping = Playing(), &fast = Playing();
    looping.loop = true;
    looping.SetTime(0.75f);
    fast.SetPitch(2);
    // 37 frames are about 0.62 s. The looping source started at 0.75 s and has wrapped round to
    // about 0.37 s; the fast one needed half a second and is over.
    RunFrames(37);
    EXPECT_NEAR(once.Time(), 0.6f, 0.02f);
    EXPECT_NEAR(looping.Time(), 0.35f, 0.02f);
    EXPECT_FALSE(fast.IsPlaying());
    // Starts again from the beginning although it is still playing. Without that it would have
    // ended long before the 55 frames are over.
    once.Play();
    RunFrames(55);
    EXPECT_TRUE(once.IsPlaying());
    RunFrames(10);
    EXPECT_FALSE(once.IsPlaying());
  }
}

TEST_F(Audio, DisablingStopsAndACopyDoesNotInheritThePlaying) {
  audio::OpenOffline();
  AudioSource& source = Playing();
  EXPECT_FALSE(CloneWithObject(source)->IsPlaying());
  source.play_when_enabled = true;
  source.SetEnabled(false);
  // Playing a disabled source has no effect. It is heard again below because `play_when_enabled`
  // starts it once it is enabled.
  source.Play();
  EXPECT_LT(Listen().x, 1e-4f);
  source.SetEnabled(true);
  EXPECT_GT(Listen().x, 0.05f);
  source.Object().Destroy();
  EXPECT_LT(Listen().x, 1e-4f);
}

TEST_F(Audio, WhatIsOnTheListenersRightComesFromTheRightSpeaker) {
  audio::OpenOffline();
  SceneObject& ears = SceneObject::Create("Ears").Add<AudioListener>().Object();
  // Standing away from the origin shows that the direction is taken relative to the listener.
  // Facing along x, the right hand side is towards negative z, where the source is.
  ears.SetPose({100, 0, 0}, Quat::Looking(Vec3::kRight));
  Playing({100, 0, -2});
  const Vec2 facing_east = Listen();
  EXPECT_GT(facing_east.y, 2 * facing_east.x);
  EXPECT_GT(facing_east.x, facing_east.y / 4);  // The far ear still hears it, as through a head.
  ears.SetRotation(Quat::Looking(Vec3::kLeft));
  const Vec2 facing_west = Listen();
  EXPECT_GT(facing_west.x, 2 * facing_west.y);
  EXPECT_GT(facing_west.y, facing_west.x / 4);
}

TEST_F(Audio, DistanceVolumeAndGroupsMultiply) {
  audio::OpenOffline();
  AudioSource& source = Playing({0, 0, 1});
  source.loop = true;
  source.group = AudioGroup::kMusic;
  // Volumes above 1 count as 1. If 7 were kept, the ratios below would come out seven times
  // smaller.
  source.SetVolume(7);
  const float full = Listen().x;
  source.Object().SetPosition({0, 0, 2 * source.min_distance});
  EXPECT_NEAR(Listen().x / full, 0.5f, 0.01f);
  source.SetVolume(0.5f);
  audio::SetGroupDecibels(AudioGroup::kMaster, -6.02f);
  audio::SetGroupDecibels(AudioGroup::kMusic, -6.02f);
  // Twice the minimum distance, the volume and the two groups at -6.02 dB each halve the sound:
  // 0.5 * 0.5 * 0.5 * 0.5 = 0.0625.
  EXPECT_NEAR(Listen().x / full, 0.0625f, 0.002f);
  source.Object().SetPosition({0, 0, source.max_distance});
  EXPECT_LT(Listen().x, 1e-4f);
  source.positional = false;
  // A source without a position loses the factor for distance, even at the maximum distance, which
  // leaves 0.125.
  EXPECT_NEAR(Listen().x / full, 0.125f, 0.004f);
}

TEST_F(Audio, WhileTimeStandsStillOnlyEffectsFallSilent) {
  audio::OpenOffline();
  AudioSource& source = Playing();
  source.loop = true;
  for (const auto& [group, heard] :
       {std::pair{AudioGroup::kEffects, false}, {AudioGroup::kMusic, true}, {AudioGroup::kMaster, true}}) {
    SCOPED_TRACE(static_cast<int>(group));
    source.group = group;
    timing::SetTimeScale(0);
    EXPECT_EQ(Listen().x > 0.05f, heard);
    timing::SetTimeScale(1);
    EXPECT_GT(Listen().x, 0.05f);
  }
}

TEST_F(Audio, ALoudSourceIsHeardAmongHundredsOfFaintOnes) {
  audio::OpenOffline();
  // Together they reach at most 300 * 0.0001 * 0.25 = 0.0075, below the limit of 0.01. The loud
  // one starts last, so it must be heard however many are playing already.
  for (int i = 0; i < 300; ++i) Playing().SetVolume(1e-4f);
  EXPECT_LT(Listen().x, 0.01f);
  Playing();
  EXPECT_GT(Listen().x, 0.05f);
}

TEST_F(Audio, SoundsStopAndJumpWithoutAClick) {
  // Its steepest step is 0.004, and it is never near zero at the end of a frame.
  WriteTone("Low.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100);
  audio::OpenOffline();
  std::vector<float> tape;
  // Replaces the fixture's step to keep each frame, since a click may lie on the border between
  // two.
  systems.after_steps = [&] {
    audio::Update(timing::UnscaledFrameTime());
    audio::MixOffline(heard);
    tape.insert(tape.end(), heard.begin(), heard.end());
  };
  AudioSource& source = Playing({}, "Low");
  source.loop = true;
  const std::function<void()> kChanges[] = {[&] { source.Stop(); }, [&] { source.Play(); },
                                            [&] { source.SetTime(0.0123f); }, [&] { source.Object().Destroy(); }};
  for (const auto& change : kChanges) {
    RunFrames(5);
    change();
  }
  RunFrames(5);
  float steepest = 0;
  // Samples two apart belong to the same speaker. A sudden stop or jump would show as a step far
  // above the tone's own.
  for (size_t i = 2; i < tape.size(); ++i) steepest = Max(steepest, std::abs(tape[i] - tape[i - 2]));
  EXPECT_LT(steepest, 0.01f);
}

TEST_F(Audio, OtherFormatsLoadAndBadFilesAreLoggedByPath) {
  WriteTone("Packed.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  // The tone peaks at a quarter of the full range, about 8192. Vorbis is lossy, hence the wide
  // tolerance.
  EXPECT_NEAR(std::ranges::max(AudioClip::Load("Packed")->Decode()), 0.25 * INT16_MAX, 1000);

  files::Write(data.Path() / "Broken.wav", AsBytes("RIFF and nothing of use"));
  for (const char* path : {"Broken", "Missing"}) {
    // Must come before the load, which logs the error.
    ExpectError(path);
    EXPECT_FALSE(Playing({}, path).IsPlaying());
  }
}

}  // namespace
}  // namespace kestro
