/*
 * Advances the playing sources, drops those that have ended, and then shares out the device's
 * voices by loudness. A source without a voice keeps time by the frame's seconds, while one with a
 * voice follows the device. Each voice number is either in the free list or held by one entry.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

/// Inverse with distance, and brought smoothly to nothing over the last part of the range.
float GainAtDistance(const AudioSource& source, float distance) {
  constexpr float kFadingPart = 0.3f;
  // Written as a negation so that a NaN distance is silent too.
  if (!(distance < source.max_distance)) return 0;
  const float spreading = distance > source.min_distance ? source.min_distance / distance : 1;
  // With a range of 60 m the fade begins at 42 m.
  return spreading * SmoothStep((1 - distance / source.max_distance) / kFadingPart);
}

}  // namespace

Mixer& Mixer::Get() {
  static Mixer mixer;
  return mixer;
}

void Mixer::SetDevice(std::unique_ptr<SoundDevice> device) {
  // The numbers belong to the old device. The sources stay listed and can get voices from the new
  // one.
  for (Playing& playing : playing_) playing.voice = kNoVoice;
  device_ = std::move(device);
  free_voices_.resize(SoundDevice::kVoiceCount);
  std::iota(free_voices_.begin(), free_voices_.end(), 0);
}

void Mixer::Add(AudioSource& source) {
  source.playback_.listed = true;
  playing_.push_back({source});
}

void Mixer::Update(float seconds) {
  for (Playing& playing : playing_) {
    if (Advance(playing, seconds)) continue;
    ReleaseVoice(playing);
    if (playing.source) playing.source->playback_.listed = false;
    playing.source = nullptr;
  }
  std::erase_if(playing_, [](const Playing& playing) { return !playing.source; });
  if (device_) LendVoices(seconds);
}

bool Mixer::Advance(Playing& playing, float seconds) {
  AudioSource* source = playing.source;
  if (!source || !source->IsPlaying()) return false;
  AudioSource::Playback& playback = source->playback_;
  const double length = playback.clip->Length();
  // A set time outranks the device's. Giving up the voice makes the next lending start it again at
  // that time.
  if (playback.jumped) {
    playback.jumped = false;
    ReleaseVoice(playing);
  } else if (playing.voice == kNoVoice) {
    playback.time += seconds * source->Pitch();
  } else if (const auto time = device_->Time(playing.voice)) {
    playback.time = *time;
  } else {
    // The device has played to the end: this stops the source below, or wraps a looping one to 0.
    playback.time = length;
    ReleaseVoice(playing);
  }
  if (source->loop) playback.time = std::fmod(playback.time, length);
  // A NaN time also stops the source.
  if (!(playback.time < length)) source->Stop();
  return source->IsPlaying();
}

float Mixer::Gain(AudioGroup group) {
  // A world whose time stands still makes no sound: an engine would drone on at the revs it was paused at.
  if (group == AudioGroup::kEffects && timing::TimeScale() == 0) return 0;
  // -20 decibels give a gain of 0.1; with the master at -20 as well, 0.01 remains.
  const float own = Decibels(group) > audio::kSilentDecibels ? std::pow(10.f, Decibels(group) / 20) : 0;
  return group == AudioGroup::kMaster ? own : own * Gain(AudioGroup::kMaster);
}

SoundDevice::Hearing Mixer::Hear(const AudioSource& source, const SceneObject* ears) {
  SoundDevice::Hearing hearing = {source.Volume() * Gain(source.group), source.Pitch(), Vec3::kZero, source.loop};
  if (!source.positional) return hearing;
  Vec3 offset = source.Object().Position();
  // Without a listener, sounds are heard from the world's origin along its axes.
  if (ears) offset = ears->DirectionToLocal(offset - ears->Position());
  hearing.gain *= GainAtDistance(source, offset.Length());
  hearing.direction = offset.Normalized();
  return hearing;
}

void Mixer::LendVoices(float seconds) {
  device_->ReleaseUnused(seconds);
  const Ref<AudioListener> listener = AudioListener::Current();
  for (Playing& playing : playing_) {
    const float last_gain = playing.hearing.gain;
    playing.hearing = Hear(*playing.source, listener ? &listener->Object() : nullptr);
    playing.rank = Max(playing.hearing.gain, last_gain);  // What falls silent keeps its voice to fade without a click.
  }
  std::ranges::sort(playing_, std::greater(), &Playing::rank);
  const auto audible = std::ranges::count_if(playing_, [](const Playing& playing) { return playing.rank > 0; });
  const size_t voiced = std::min<size_t>(audible, SoundDevice::kVoiceCount);
  // Releasing comes first, so that the free list has a voice for each newcomer. With 50 audible
  // sources and 48 voices, the two quietest go without.
  for (Playing& playing : std::span(playing_).subspan(voiced)) ReleaseVoice(playing);
  for (Playing& playing : std::span(playing_).first(voiced)) Voice(playing);
}

void Mixer::Voice(Playing& playing) {
  if (playing.voice != kNoVoice) return device_->Adjust(playing.voice, playing.hearing);
  playing.voice = free_voices_.back();
  free_voices_.pop_back();
  // Set before the start, so the sound does not begin with the gain and pitch of the voice's last
  // use.
  device_->Adjust(playing.voice, playing.hearing);
  device_->Start(playing.voice, playing.source->playback_.clip, playing.source->playback_.time);
}

void Mixer::ReleaseVoice(Playing& playing) {
  if (playing.voice == kNoVoice) return;
  device_->Stop(playing.voice);
  free_voices_.push_back(playing.voice);
  playing.voice = kNoVoice;
}

}  // namespace kestro
