#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class PlayerControl;

/// A character's footsteps.
class PlayerSound : public Component {
 public:
  /// Sounds once in a stride, when it stops swinging forward.
  struct Foot {
    Ref<SceneObject> footTr;
    float lastZ = 0;       ///< How far in front of the body it was (m).
    bool canPlay = false;  ///< It has been behind the body since its last step.

    /// Takes the foot's new place, and returns whether it has just come down.
    bool Lands(float z);
  };

  void Init(PlayerControl& character);
  /// One footstep on whatever the character stands on.
  void Step(Vec3 position, float volume);

  void AfterFrameStep() override;

 private:
  Ref<PlayerControl> player;
  std::array<Foot, 2> foots;
};

}  // namespace kestro
