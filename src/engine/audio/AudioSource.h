#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Plays a clip from its object's position. It stops when it is disabled, and goes on while the game is paused.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  ///< What the next `Play` plays.
  AudioGroup group = AudioGroup::kEffects;
  bool loop = false;
  bool play_when_enabled = false;  ///< Starts each time that it is enabled or its object activated.
  bool positional = true;          ///< Otherwise it is heard alike everywhere, as music and menus are.
  float min_distance = 3;          ///< Full volume within this; half at twice as far (m).
  float max_distance = 60;         ///< Has faded out here (m).

  /// From the start, or from where `SetTime` put the stopped source. Nothing without a clip or while disabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return playback_.clip != nullptr; }
  /// The place in the clip (s); 0 once it has stopped.
  float Time() const { return static_cast<float>(playback_.time); }
  void SetTime(float seconds);

  float Volume() const { return volume_; }
  /// Clamped to 0..1.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  /// The speed of play, clamped to 0..8.
  void SetPitch(float pitch);

  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

 private:
  friend class Mixer;

  struct Playback {
    std::shared_ptr<AudioClip> clip;  ///< Set while playing.
    double time = 0;
    bool jumped = false;  ///< `time` was set since the mixer last looked.
    bool listed = false;  ///< The mixer knows of the source.
  };

  float volume_ = 1;
  float pitch_ = 1;
  Transient<Playback> playback_;
};

}  // namespace kestro
