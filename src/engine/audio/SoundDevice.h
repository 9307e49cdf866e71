#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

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
  void Stop(int voice);
  void Adjust(int voice, const Hearing& hearing);
  /// The place in the clip (s); nothing once the voice has ended.
  std::optional<double> Time(int voice) const;

  /// Frees the samples of the clips that are gone.
  void ReleaseUnused();
  void MixOffline(std::span<float> samples);

 private:
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned name = 0;
  };

  static std::unique_ptr<SoundDevice> Adopt(void* device, const int* attributes);
  unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::array<unsigned, kVoiceCount> voices_{};
  std::array<std::shared_ptr<AudioClip>, kVoiceCount> clips_;  ///< A buffer cannot be freed while a voice has it.
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace kestro
