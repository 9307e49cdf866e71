#pragma once

#include <vector>

#include "game/weapons/ImpactHandler.h"

namespace kestro {

class AudioSource;
class PlayerControl;

/// One of the scene's voices for characters being hit.
class PlayerSoundCollision : public Component {
 public:
  static inline std::vector<Ref<PlayerSoundCollision>> arr;

  Ref<AudioSource> sound;
  float impactMin = 0, impactMax = 0;  ///< The strengths that this voice is for.

  /// Sounds and shows a hit of the strength `imp`.
  static void NewImpact(float imp, const ImpactHandler::Data& data, PlayerControl& player);
  static void ShotParticles(const ImpactHandler::Data& data);

  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  /// The idle voice for this strength that has rested longest.
  static PlayerSoundCollision* FindVoice(float imp);

  float lastPlay = 0;   ///< Game time (ms).
  float mulVolume = 1;  ///< The volume of the hardest hit.
};

}  // namespace kestro
