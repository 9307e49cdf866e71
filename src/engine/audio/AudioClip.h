#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

/// A sound file of the data folder. Its samples are read only when it is first heard.
class AudioClip {
 public:
  /// `path` is like "Sounds/Menu/Click": ".wav", then ".ogg", is added when it has neither. One path gives one clip
  /// for as long as anyone holds it. A missing or corrupt file is logged and gives null, which sources accept.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  /// A clip without a file, which only keeps time.
  static std::shared_ptr<AudioClip> Silence(float seconds, std::string name = "Silence");

  /// The file's name without folder or extension.
  const std::string& Name() const { return name_; }
  /// In seconds.
  float Length() const { return static_cast<float>(frame_count_) / static_cast<float>(sample_rate_); }
  int SampleRate() const { return sample_rate_; }
  /// 1 or 2. Only a mono clip is heard from a direction.
  int ChannelCount() const { return channel_count_; }
  /// Reads the interleaved samples. What cannot be read is logged and is silence.
  std::vector<int16_t> Decode() const;

 private:
  std::string name_;
  std::filesystem::path file_;
  int64_t frame_count_ = 0;
  int sample_rate_ = 44100;
  int channel_count_ = 1;
};

}  // namespace kestro
