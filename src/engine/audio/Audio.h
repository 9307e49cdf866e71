#pragma once

#include <span>

namespace kestro {

/// Effects and music pass through the master. What must be heard while those two are muted, as a menu's clicks must,
/// plays in the master itself. Effects are the world's sounds, and are silent while its time stands still.
enum class AudioGroup { kMaster, kEffects, kMusic };

}  // namespace kestro

/// The mixer. Until it is opened nothing is heard, but sources keep time.
namespace kestro::audio {

inline constexpr float kSilentDecibels = -80;
inline constexpr int kOfflineSampleRate = 44100;

/// Opens the sound device. Without one it logs a warning and returns false.
bool Open();
/// Opens a mixer that plays into `MixOffline` in place of a device.
bool OpenOffline();
/// Fills `samples` with the next stretch of sound, left and right alternating.
void MixOffline(std::span<float> samples);
void Close();
/// Whether what is mixed is heard, by a device or by `MixOffline`.
bool IsOpen();

/// Once a frame: moves the playing sources on by unscaled time, and gives the loudest ones a voice.
void Update(float seconds);

/// 0 leaves a group as it is; `kSilentDecibels` and less mutes it.
void SetGroupDecibels(AudioGroup group, float decibels);
float GroupDecibels(AudioGroup group);

}  // namespace kestro::audio
