#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kestro::bake {

class Output;

/// A number, or a function of the time in seconds: wherever one is taken, a level or a pitch can glide.
class Signal {
 public:
  Signal(float value) : constant_(value) {}
  template <std::invocable<float> Function>
  Signal(Function function) : function_(std::move(function)) {}

  /// Starts at `from`, and has come half of the way to `to` after each `half_life` seconds.
  static Signal Glide(float from, float to, float half_life);

  float operator()(float time) const { return function_ ? function_(time) : constant_; }

 private:
  float constant_ = 0;
  std::function<float(float)> function_;
};

enum class Wave { kSine, kTriangle, kSaw, kSquare };

/// One of the ways in which a struck thing rings.
struct Resonance {
  float hz;
  float level;
  float half_life;  ///< (s)
};

/// A mono sound in the making; full scale is -1..1 and times are in seconds. The modifiers chain:
/// `Sound::Noise(0.3f).LowPass(Signal::Glide(4000, 200, 0.03f)).Decay(0.04f).Normalize()` is a thud.
class Sound {
 public:
  static constexpr int kSampleRate = 44100;

  std::vector<float> samples;

  /// Silence.
  explicit Sound(float seconds = 0);
  /// The signal itself.
  static Sound Of(float seconds, const Signal& signal);
  /// With no aliasing to speak of. A steady tone loops cleanly when it has a whole number of cycles.
  static Sound Tone(float seconds, const Signal& hz, Wave wave = Wave::kSine);
  /// Sines at 1, 2, 3... times the pitch, with these levels.
  static Sound Harmonics(float seconds, const Signal& hz, const std::vector<float>& levels);
  /// White.
  static Sound Noise(float seconds, uint64_t seed = 1);
  /// Metal, glass, wood, a bell.
  static Sound Struck(float seconds, const std::vector<Resonance>& resonances);

  float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
  float Peak() const;
  /// The root of the mean square.
  float Loudness() const;

  /// Adds `other` from the time `at` on, and grows as needed.
  Sound& Mix(const Sound& other, float gain = 1, float at = 0);
  Sound& Gain(const Signal& gain);
  /// Rises over `attack`, halves every `half_life`, and ends in silence.
  Sound& Decay(float half_life, float attack = 0.002f);
  Sound& Fade(float in, float out);
  Sound& Normalize(float peak = 0.9f);
  /// Sets the root of the mean square, as far as the peak allows: sounds of one kind then are equally loud, whether
  /// they are smooth or spiky.
  Sound& SetLoudness(float loudness, float peak = 0.9f);
  /// Rounds the peaks off: 1 warms, 10 distorts. Full scale stays full scale.
  Sound& Drive(float amount);

  /// 12 dB an octave. A `q` above 0.7 rings at the corner.
  Sound& LowPass(const Signal& hz, float q = 0.7f);
  Sound& HighPass(const Signal& hz, float q = 0.7f);
  Sound& BandPass(const Signal& hz, float q = 2);

  /// Both add their tail to the length.
  Sound& Echo(float delay, float feedback);
  /// A room that falls silent in `seconds`. Rooms of different `size` (about 1) differ enough for left and right.
  Sound& Reverb(float seconds, float wet, float size = 1);

  /// Makes a steady sound loop: its last `overlap` seconds fade into its start, and it gets that much shorter.
  Sound& Loop(float overlap);
  /// Makes a rhythm loop: what rings on after `seconds` is added to the start.
  Sound& WrapAround(float seconds);
  /// Turns a loop round so that it begins where it comes nearest to silence: a source starts a loop from its first
  /// sample, and a loop that begins away from zero clicks each time that it starts.
  Sound& BeginQuietly();
};

/// Of a note by its MIDI number: 69 is the A of 440 Hz, and 12 make an octave.
float NoteHz(float note);

/// As 16-bit WAV, ".wav". Only a mono sound can be heard from a place in the world.
void WriteSound(const Output& output, std::string_view path, const Sound& sound);
void WriteSound(const Output& output, std::string_view path, const Sound& left, const Sound& right);

}  // namespace kestro::bake
