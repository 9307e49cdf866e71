#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace kestro {

/// A fixed number of voices, each of which plays one clip from one direction.
class SoundDevice {
 public:
  static constexpr int kVoiceCount = 48;

  /// How a voice is heard.
  struct Hearing {
    float gain = 0;
    float pitch = 1;
    Vec3 direction;  ///< In the listener's axes; zero for everywhere.
    bool loop = false;
  };

  /// Null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenDefault();
  static std::unique_ptr<SoundDevice> OpenOffline();
  SoundDevice() = default;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  void Start(int voice, const std::shared_ptr<AudioClip>& clip, double time);
  /// The voice is free at once; what it played fades out over the next few milliseconds, since a sound cut off
  /// in mid-swing clicks.
  void Stop(int voice);
  void Adjust(int voice, const Hearing& hearing);
  /// The place in the clip (s); nothing once the voice has ended.
  std::optional<double> Time(int voice) const;

  /// Once a frame, with the time since the last: ends the fades of stopped voices, and frees the samples of the
  /// clips that are gone.
  void ReleaseUnused(float seconds);
  void MixOffline(std::span<float> samples);

 private:
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned name = 0;
  };

  /// A stopped voice's sound on its way to silence.
  struct Fade {
    unsigned source = 0;
    std::shared_ptr<AudioClip> clip;
    float seconds_left = 0;
    bool begun = false;  ///< A frame has passed since, so the library has heard of the turning down.
  };
  /// Sources of the library's that play fades, beyond those of the voices.
  static constexpr int kFadeCount = 16;

  static std::unique_ptr<SoundDevice> Adopt(void* device, const int* attributes);
  unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
  /// Those that are over, or all.
  void EndFades(float seconds);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::array<unsigned, kVoiceCount>
      voices_{};  ///< The library's source of each voice: it changes when a fade takes it.
  std::array<std::shared_ptr<AudioClip>, kVoiceCount> clips_;  ///< A buffer cannot be freed while a voice has it.
  std::vector<unsigned> spare_sources_;
  std::vector<Fade> fades_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace kestro
