#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class AudioSource;
class Control;

/// One of the scene's crash sounds, which all cars borrow.
class CarSoundCollision : public Component {
 public:
  static inline std::vector<Ref<CarSoundCollision>> arr;

  Ref<AudioSource> sound;  ///< On this object.
  float lastPlay = 0;      ///< Game ms.
  float mulVolume = 1;     ///< The source's own volume.

  /// Plays the sound and the sparks of a crash.
  static void NewImpact(float impulse, Vec3 point, Control& car);

  void WhenCreated() override;
  void WhenDestroyed() override;
};

/// A car's own crash sounds, by strength.
class CarSoundCollisions : public Component {
 public:
  struct CollisionSound {
    Ref<AudioSource> sound;
    float impact = 0;  ///< It plays for impulses above this.
  };

  std::vector<CollisionSound> sounds;  ///< The weakest first.
  float lastPlay = 0;                  ///< Game ms.

  void NewImpact(float impulse);
};

}  // namespace kestro
