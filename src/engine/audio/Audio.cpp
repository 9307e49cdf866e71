/*
 * Forwards the game's sound calls to the one mixer, which owns the device. Having a device is what
 * counts as open.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace kestro::audio {
namespace {

bool OpenWith(std::unique_ptr<SoundDevice> (*open)()) {
  // The old device is gone before the new one is opened; otherwise both would exist until the
  // assignment.
  Close();
  Mixer::Get().SetDevice(open());
  if (!Mixer::Get().Device()) LogWarning("No sound device: the game runs silently.");
  return Mixer::Get().Device() != nullptr;
}

}  // namespace

bool Open() { return OpenWith(SoundDevice::OpenDefault); }
bool OpenOffline() { return OpenWith(SoundDevice::OpenOffline); }
void Close() { Mixer::Get().SetDevice(nullptr); }
bool IsOpen() { return Mixer::Get().Device() != nullptr; }

void MixOffline(std::span<float> samples) {
  // Without a device the samples are left as they were.
  if (SoundDevice* device = Mixer::Get().Device()) device->MixOffline(samples);
}

void Update(float seconds) { Mixer::Get().Update(seconds); }

void SetGroupDecibels(AudioGroup group, float decibels) { Mixer::Get().Decibels(group) = decibels; }
float GroupDecibels(AudioGroup group) { return Mixer::Get().Decibels(group); }

}  // namespace kestro::audio
