/*
 * Holds what a source should play and from where; the mixer reads this each update and moves the
 * time on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/math/Scalar.h"

namespace kestro {
namespace {

/// NaN gives 0.
float UpTo(float limit, float value) { return Min(Max(value, 0), limit); }

}  // namespace

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  // A playing source starts over; a stopped one keeps its set time unless that lies past the end.
  if (IsPlaying() || playback_.time >= clip->Length()) playback_.time = 0;
  playback_.clip = clip;
  playback_.jumped = true;
  // Stopping leaves the source listed until the next update, so playing again before then must not
  // add it twice.
  if (!playback_.listed) Mixer::Get().Add(*this);
}

void AudioSource::Stop() {
  playback_.clip = nullptr;
  playback_.time = 0;
}

void AudioSource::SetTime(float seconds) {
  playback_.time = Max(seconds, 0);
  playback_.jumped = true;
}

void AudioSource::SetVolume(float volume) { volume_ = UpTo(1, volume); }

void AudioSource::SetPitch(float pitch) {
  constexpr float kHighestPitch = 8;
  pitch_ = UpTo(kHighestPitch, pitch);
}

void AudioSource::WhenEnabled() {
  if (play_when_enabled && !IsPlaying()) Play();
}

}  // namespace kestro
