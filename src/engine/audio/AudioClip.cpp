/*
 * Finds sound files, shares one clip among those who load the same file, and decodes to 16-bit
 * samples on demand. Loading reads just the header for length, rate and channels; decoding opens
 * the file again. Failures are thrown inside the guarded steps, leaving a null clip or silent
 * samples.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <map>

#include "engine/math/Scalar.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace kestro {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile OpenSound(const std::filesystem::path& file, SF_INFO& info) {
  constexpr sf_count_t kMostFrames = 48000 * 3600;  // A damaged header can claim any length.
  // The pointer closes the file on the throws below as well.
  SoundFile sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!sound) throw std::runtime_error(sf_strerror(nullptr));
  if (info.channels > 2) throw std::runtime_error("it has more than two channels");
  if (info.frames <= 0 || info.frames > kMostFrames) throw std::runtime_error("it is empty or too long");
  return sound;
}

sf_count_t ReadSamples(SNDFILE* sound, const SF_INFO& info, std::span<int16_t> samples) {
  const sf_count_t wanted = std::ssize(samples);
  if ((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) return sf_read_short(sound, samples.data(), wanted);
  // The library would neither scale nor clip the samples of a format that has floats.
  std::vector<float> levels(samples.size());
  const sf_count_t count = sf_read_float(sound, levels.data(), wanted);
  // Full scale becomes 32767 either way, and a level of 1.5 is held to that instead of
  // overflowing.
  std::ranges::transform(levels, samples.begin(), [](float level) { return ToInt(Clamp(level, -1, 1) * INT16_MAX); });
  return count;
}

std::filesystem::path FindSound(std::string_view path) {
  // The path as given is tried first, so a name with its extension works too.
  for (const char* extension : {"", ".wav", ".ogg"}) {
    const std::string candidate = std::string(path) + extension;
    if (files::DataExists(candidate)) return *files::DataPath(candidate);
  }
  throw std::runtime_error("there is no such file");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  // Weak, so the table keeps no clip alive. The key is the file found, so a path with and without
  // its extension share a clip.
  static std::map<std::filesystem::path, std::weak_ptr<AudioClip>> loaded;
  std::shared_ptr<AudioClip> clip;
  Guarded(Format("Cannot load the sound \"{}\"", path), [&] {
    const std::filesystem::path file = FindSound(path);
    clip = loaded[file].lock();
    if (clip) return;
    SF_INFO info{};
    OpenSound(file, info);
    // Entered only once the header has been accepted, so a bad file is tried again on the next
    // load.
    loaded[file] = clip = std::make_shared<AudioClip>();
    clip->name_ = file.stem();
    clip->file_ = file;
    clip->frame_count_ = info.frames;
    clip->sample_rate_ = info.samplerate;
    clip->channel_count_ = info.channels;
  });
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(float seconds, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  // At least one frame, so that the length is never 0: the mixer divides by it when looping. Two
  // seconds give 88200 frames.
  clip->frame_count_ = std::max(1, RoundToInt(seconds * static_cast<float>(clip->sample_rate_)));
  return clip;
}

std::vector<int16_t> AudioClip::Decode() const {
  // Starts as zeros, so whatever cannot be read stays silent while the size still matches the
  // clip.
  std::vector<int16_t> samples(frame_count_ * channel_count_);
  if (file_.empty()) return samples;
  Guarded(Format("Cannot read the sound \"{}\"", file_.string()), [&] {
    SF_INFO info{};
    const SoundFile sound = OpenSound(file_, info);
    if (ReadSamples(sound.get(), info, samples) < std::ssize(samples)) throw std::runtime_error("it ends too soon");
  });
  return samples;
}

}  // namespace kestro
