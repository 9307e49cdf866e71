#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class AudioSource;

/// On a pooled sound or effect: gives each playing a random volume and pitch.
class AudioInfo : public Component {
 public:
  bool useAsMul = false;  ///< The ranges multiply the source's values instead of replacing them.
  float MinVolume = 1, MaxVolume = 1;
  float MinPitch = 1, MaxPitch = 1;

  void Apply(AudioSource& sorce) const;
};

}  // namespace kestro
