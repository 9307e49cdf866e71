#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace kestro {

/// Keeps the time of every playing source, and lends the device's voices to the loudest of them.
class Mixer {
 public:
  static Mixer& Get();

  /// Null for none.
  void SetDevice(std::unique_ptr<SoundDevice> device);
  SoundDevice* Device() const { return device_.get(); }

  void Add(AudioSource& source);
  void Update(float seconds);

  float& Decibels(AudioGroup group) { return decibels_[static_cast<int>(group)]; }

 private:
  static constexpr int kNoVoice = -1;

  struct Playing {
    Ref<AudioSource> source;
    int voice = kNoVoice;
    SoundDevice::Hearing hearing;
    float rank = 0;
  };

  /// Returns whether the source still plays.
  bool Advance(Playing& playing, float seconds);
  SoundDevice::Hearing Hear(const AudioSource& source, const SceneObject* ears);
  float Gain(AudioGroup group);
  void LendVoices(float seconds);
  void Voice(Playing& playing);
  void ReleaseVoice(Playing& playing);

  std::unique_ptr<SoundDevice> device_;
  std::vector<Playing> playing_;
  std::vector<int> free_voices_;
  std::array<float, 3> decibels_{};
};

}  // namespace kestro
