/*
 * Synthesises mono sounds as arrays of float samples at one fixed rate and writes them as 16-bit
 * WAV data. Tone and Harmonics run through Oscillate, Noise through Of, and Struck mixes decaying
 * tones. The other methods change the samples in place and return the sound, so calls can be
 * chained, and their order matters: Echo, Reverb and Mix may lengthen it, while Loop shortens it.
 * Levels may pass 1 along the way; only WriteWav clips them.
 */
#include "content/bake/toolkit/Sound.h"

#include <algorithm>
#include <complex>
#include <limits>
#include <numbers>

#include "content/bake/toolkit/Output.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Files.h"

namespace kestro::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kHighestHz = 0.45f * Sound::kSampleRate;
constexpr float kInaudible = 0.001f;

// Negative times count as 0, so the result can be used as a size or index.
size_t SamplesIn(float seconds) { return std::lround(std::max(0.0, double{seconds} * Sound::kSampleRate)); }
float TimeOf(size_t sample) { return static_cast<float>(sample) / Sound::kSampleRate; }

/// `shape` gets the phase (0..1) and its step for each sample.
Sound Oscillate(float seconds, const Signal& hz, auto&& shape) {
  Sound sound(seconds);
  double phase = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const double step = double{hz(TimeOf(i))} / Sound::kSampleRate;
    sound.samples[i] = static_cast<float>(shape(phase, step));
    // Adding up steps, rather than multiplying time by frequency, keeps the wave unbroken while
    // `hz` changes. Dropping whole turns keeps the phase precise in long sounds.
    phase += step;
    phase -= std::floor(phase);
  }
  return sound;
}

/// The jump is spread over two samples, which takes most of its aliasing away.
double Saw(double phase, double step) {
  const double ramp = 2 * phase - 1;
  // Right after the jump the ramp is -1 and the correction +1; right before it they are 1 and -1.
  // Both sides therefore meet at 0. With step 0 neither branch is taken, so nothing divides by it.
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
  return ramp;
}

/// How much of each output of a filter is heard.
struct FilterMix {
  float low = 0, band = 0, high = 0;
};

/// A state-variable filter, which stays stable while its corner moves.
void Filter(std::vector<float>& samples, const Signal& hz, float q, FilterMix mix) {
  constexpr size_t kSamplesPerTuning = 8;
  const double damping = 1 / q;
  double tuning = 0, band_state = 0, low_state = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The corner is read once in 8 samples. The clamp keeps it below half the sample rate, where
    // the tangent would run off to infinity.
    if (i % kSamplesPerTuning == 0) tuning = std::tan(kPi * Clamp(hz(TimeOf(i)), 1, kHighestHz) / Sound::kSampleRate);
    const double band = (band_state + tuning * (samples[i] - low_state)) / (1 + tuning * (tuning + damping));
    const double low = low_state + tuning * band;
    const double high = samples[i] - damping * band - low;
    band_state = 2 * band - band_state;
    low_state = 2 * low - low_state;
    // Scaling the band by the damping gives it a gain of 1 at the corner for any q; the three
    // parts then add up to the input.
    samples[i] = static_cast<float>(mix.low * low + mix.band * damping * band + mix.high * high);
  }
}

/// The echoes between two walls, each duller than the last.
Sound Reflections(const Sound& dry, float delay, float seconds) {
  constexpr float kDulling = 0.35f;
  const size_t lag = SamplesIn(delay);
  // Chosen so that the echoes fall to 0.001 after `seconds`: with a delay of 0.05 s and 1 s,
  // feedback is 0.708, and 20 passes bring it to 0.001.
  const float feedback = std::pow(kInaudible, delay / seconds);
  // No longer than the input, so any room for the tail must be there already, as Reverb sees to.
  Sound wet(dry.Seconds());
  float dulled = 0;
  for (size_t i = lag; i < std::min(wet.samples.size(), dry.samples.size()); ++i) {
    dulled = LerpUnclamped(wet.samples[i - lag], dulled, kDulling);
    wet.samples[i] = dry.samples[i - lag] + feedback * dulled;
  }
  return wet;
}

/// Smears each echo into many, and leaves the spectrum as it is.
void Diffuse(Sound& sound, float delay) {
  constexpr float kFeedback = 0.6f;
  std::vector<float> line(SamplesIn(delay));
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    // The slot holds the value from line.size() samples ago; it has to be read before `fed`
    // replaces it. The delay must come to at least one sample.
    float& delayed = line[i % line.size()];
    const float fed = sound.samples[i] + kFeedback * delayed;
    sound.samples[i] = delayed - kFeedback * fed;
    delayed = fed;
  }
}

void WriteWav(const Output& output, std::string_view path, std::initializer_list<const Sound*> channels) {
  // The 36 bytes are 4 for WAVE, 8 + 16 for the format chunk and 8 for the head of the data chunk.
  constexpr uint32_t kFormatSize = 16, kHeaderSizeAfterLength = 36;
  constexpr uint16_t kPcm = 1, kBits = 16;
  size_t frames = 0;
  for (const Sound* channel : channels) frames = std::max(frames, channel->samples.size());
  std::vector<int16_t> data;
  for (size_t i = 0; i < frames; ++i) {
    for (const Sound* channel : channels) {
      // A channel that ends early is filled up with silence, since the channels are interleaved.
      const float level = i < channel->samples.size() ? channel->samples[i] : 0;
      data.push_back(static_cast<int16_t>(RoundToInt(Clamp(level, -1, 1) * INT16_MAX)));
    }
  }
  const auto frame_size = static_cast<uint16_t>(channels.size() * sizeof(int16_t));
  const auto data_size = static_cast<uint32_t>(frames * frame_size);

  BinaryWriter file;
  file.WriteBytes(AsBytes("RIFF"));
  file.Write<uint32_t>(kHeaderSizeAfterLength + data_size);
  file.WriteBytes(AsBytes("WAVEfmt "));
  file.Write<uint32_t>(kFormatSize);
  file.Write<uint16_t>(kPcm);
  file.Write<uint16_t>(static_cast<uint16_t>(channels.size()));
  file.Write<uint32_t>(Sound::kSampleRate);
  file.Write<uint32_t>(Sound::kSampleRate * frame_size);
  file.Write<uint16_t>(frame_size);
  file.Write<uint16_t>(kBits);
  file.WriteBytes(AsBytes("data"));
  file.Write<uint32_t>(data_size);
  file.WriteBytes({reinterpret_cast<const uint8_t*>(data.data()), data_size});
  output.WriteBytes(path, file.Data());
}

}  // namespace

Signal Signal::Glide(float from, float to, float half_life) {
  // Glide(1, 0, 0.2) passes 0.5 at 0.2 s and 0.25 at 0.4 s, and never quite arrives.
  return [=](float time) { return to + (from - to) * std::exp2(-time / half_life); };
}

Sound::Sound(float seconds) : samples(SamplesIn(seconds)) {}

Sound Sound::Of(float seconds, const Signal& signal) {
  Sound sound(seconds);
  for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = signal(TimeOf(i));
  return sound;
}

Sound Sound::Tone(float seconds, const Signal& hz, Wave wave) {
  return Oscillate(seconds, hz, [wave](double phase, double step) {
    if (wave == Wave::kSaw) return Saw(phase, step);
    // Two saws half a turn apart differ by a constant: at phase 0.25 this is 0.5 - -0.5 = 1, at
    // 0.75 it is -1.
    if (wave == Wave::kSquare) return Saw(std::fmod(phase + 0.5, 1), step) - Saw(phase, step);
    if (wave == Wave::kTriangle) return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
    return std::sin(kTurn * phase);
  });
}

Sound Sound::Harmonics(float seconds, const Signal& hz, const std::vector<float>& levels) {
  return Oscillate(seconds, hz, [&](double phase, double step) {
    const std::complex<double> first = std::polar(1.0, kTurn * phase);
    std::complex<double> harmonic = 1;
    double sum = 0, harmonic_hz = 0;
    for (const float level : levels) {
      // Multiplying by `first` turns the phase on by one more harmonic, so a sample needs only one
      // call for sine and cosine.
      harmonic *= first;
      harmonic_hz += step * kSampleRate;
      // Higher harmonics would fold back as false tones.
      if (harmonic_hz < kHighestHz) sum += level * harmonic.imag();
    }
    return sum;
  });
}

Sound Sound::Noise(float seconds, uint64_t seed) {
  Random random(seed);
  return Of(seconds, [&](float) { return random.Range(-1, 1); });
}

Sound Sound::Struck(float seconds, const std::vector<Resonance>& resonances) {
  constexpr float kStrike = 0.001f;
  Sound sound(seconds);
  for (const auto& [hz, level, half_life] : resonances) {
    if (hz < kHighestHz) sound.Mix(Tone(seconds, hz).Decay(half_life, kStrike), level);
  }
  return sound;
}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = Max(peak, std::abs(sample));
  return peak;
}

float Sound::Loudness() const {
  double energy = 0;
  for (const float sample : samples) energy += Square(sample);
  return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

Sound& Sound::Mix(const Sound& other, float gain, float at) {
  const size_t start = SamplesIn(at), count = other.samples.size();
  if (samples.size() < start + count) samples.resize(start + count);
  for (size_t i = 0; i < count; ++i) samples[start + i] += gain * other.samples[i];
  return *this;
}

Sound& Sound::Gain(const Signal& gain) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(TimeOf(i));
  return *this;
}

Sound& Sound::Decay(float half_life, float attack) {
  constexpr float kFadingPart = 0.1f;
  // The decay never reaches 0, so the last tenth is faded to avoid a click.
  return Gain(Signal::Glide(1, 0, half_life)).Fade(attack, kFadingPart * Seconds());
}

Sound& Sound::Fade(float in, float out) {
  const size_t count = samples.size();
  // A fade of 0 s has no samples, so the division by `in` is never reached.
  for (size_t i = 0; i < std::min(SamplesIn(in), count); ++i) samples[i] *= SmoothStep(TimeOf(i) / in);
  for (size_t i = 0; i < std::min(SamplesIn(out), count); ++i) samples[count - 1 - i] *= SmoothStep(TimeOf(i) / out);
  return *this;
}

Sound& Sound::Normalize(float peak) {
  const float old_peak = Peak();
  return old_peak > 0 ? Gain(peak / old_peak) : *this;
}

Sound& Sound::SetLoudness(float loudness, float peak) {
  const float old_loudness = Loudness();
  if (old_loudness <= 0) return *this;
  Gain(loudness / old_loudness);
  // The peak has the last word: a sound of loudness 0.1 and peak 0.5, asked for 0.3 with a peak of
  // 1, is raised to a peak of 1.5 and then brought down to 1, ending at loudness 0.2.
  return Peak() > peak ? Normalize(peak) : *this;
}

Sound& Sound::Drive(float amount) {
  const float full_scale = std::tanh(amount);
  // The division maps 1 back to 1, so quieter samples gain most; `amount` must not be 0.
  for (float& sample : samples) sample = std::tanh(sample * amount) / full_scale;
  return *this;
}

Sound& Sound::LowPass(const Signal& hz, float q) {
  Filter(samples, hz, q, {.low = 1});
  return *this;
}

Sound& Sound::HighPass(const Signal& hz, float q) {
  Filter(samples, hz, q, {.high = 1});
  return *this;
}

Sound& Sound::BandPass(const Signal& hz, float q) {
  Filter(samples, hz, q, {.band = 1});
  return *this;
}

Sound& Sound::Echo(float delay, float feedback) {
  constexpr float kMostFeedback = 0.95f;
  feedback = Clamp(feedback, kInaudible, kMostFeedback);
  const size_t lag = SamplesIn(delay);
  // Makes room for the repeats until they are inaudible: feedback 0.5 needs log(0.001) / log(0.5)
  // = 9.97, so 10. The clamp above keeps both logarithms finite and below 0.
  samples.resize(samples.size() + lag * CeilToInt(std::log(kInaudible) / std::log(feedback)));
  // Going forwards reads samples that already hold echoes, which is what makes the echo repeat.
  for (size_t i = lag; i < samples.size(); ++i) samples[i] += feedback * samples[i - lag];
  return *this;
}

Sound& Sound::Reverb(float seconds, float wet, float size) {
  constexpr float kWallDelays[] = {0.0251f, 0.0293f, 0.0337f, 0.0379f, 0.0431f, 0.0479f};
  constexpr float kDiffusionDelays[] = {0.0113f, 0.0053f, 0.0019f};
  // This must come first, because the reflections are only as long as the sound they are given.
  samples.resize(samples.size() + SamplesIn(seconds));
  Sound room;
  for (const float delay : kWallDelays) room.Mix(Reflections(*this, delay * size, seconds));
  for (const float delay : kDiffusionDelays) Diffuse(room, delay * size);
  return Mix(room, wet / std::size(kWallDelays));
}

Sound& Sound::Loop(float overlap) {
  const size_t count = std::min(SamplesIn(overlap), samples.size() / 2);
  const size_t length = samples.size() - count;
  for (size_t i = 0; i < count; ++i) {
    const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(count);  // Keeps the power even.
    // At i = 0 this is purely samples[length], which used to follow the sample that now comes
    // last, so the loop's seam is continuous.
    samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
  }
  samples.resize(length);
  return *this;
}

Sound& Sound::WrapAround(float seconds) {
  const size_t length = std::max<size_t>(SamplesIn(seconds), 1);
  // What rings on past the end is added to the start: in a loop of 2 s, a sound of 2.5 s has its
  // last half second laid over its first. A shorter one is filled up with silence.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
  return *this;
}

Sound& Sound::BeginQuietly() {
  if (samples.size() < 2) return *this;
  size_t quietest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < samples.size(); ++i) {
    // The sample that will come last matters as much as the first.
    const float here = std::abs(samples[i]) + std::abs(samples[(i + samples.size() - 1) % samples.size()]);
    if (here < least) {
      least = here;
      quietest = i;
    }
  }
  // Rotating changes nothing in a sound that loops, apart from moving the seam to the quietest
  // pair of neighbours.
  std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(quietest), samples.end());
  return *this;
}

// MIDI numbering: 69 is the A at 440 Hz, and 12 more doubles it, so 81 gives 880.
float NoteHz(float note) { return 440 * std::exp2((note - 69) / 12); }

void WriteSound(const Output& output, std::string_view path, const Sound& sound) { WriteWav(output, path, {&sound}); }

void WriteSound(const Output& output, std::string_view path, const Sound& left, const Sound& right) {
  WriteWav(output, path, {&left, &right});
}

}  // namespace kestro::bake
