#pragma once

#include "game/character/hooks/AnimCachPlayer.h"

namespace kestro {

class Weapone;

/// The reload lasts as long as this state, unless the weapon is put away meanwhile.
class AnimWeaponeReload : public AnimCachPlayer {
 public:
  void WhenStateEntered(Animator& animator, const StateInfo&) override;
  void WhenStateLeft(Animator& animator, const StateInfo&) override;

 private:
  Ref<Weapone> weapone;
};

}  // namespace kestro
