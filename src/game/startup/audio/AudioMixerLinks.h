#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Maps the sound settings onto the mixer's groups.
class AudioMixerLinks : public Component {
 public:
  AudioGroup master = AudioGroup::kMaster;
  AudioGroup effects = AudioGroup::kEffects;
  AudioGroup music = AudioGroup::kMusic;

  /// The levels are percentages. Effects and music are silent under the main menu and under an advert.
  void UpVolume(bool enableIt, float setTotal, float setEffects, float setMusic) const;
  /// A level of 0..1 in decibels.
  static float Db(float v);
};

}  // namespace kestro
