#pragma once

#include "engine/animation/StateHook.h"
#include "engine/scene/Ref.h"

namespace kestro {

class PlayerControl;

/// A hook of an animator state that works on the animator's character.
class AnimCachPlayer : public StateHook {
 public:
  PlayerControl& GetPlayer(Animator& animator);

 private:
  Ref<PlayerControl> _player;
};

}  // namespace kestro
