#pragma once

#include "game/character/hooks/AnimCachPlayer.h"

namespace kestro {

/// The jump lasts as long as this state.
class AnimJump : public AnimCachPlayer {
 public:
  void WhenStateEntered(Animator& animator, const StateInfo&) override;
  void WhenStateLeft(Animator& animator, const StateInfo&) override;
};

}  // namespace kestro
