#pragma once

#include "game/character/hooks/AnimCachPlayer.h"

namespace kestro {

class Weapone;

/// Fires once for each loop of this state, so the clip's length is the rate of fire.
class AnimWeaponeShot : public AnimCachPlayer {
 public:
  void WhenStateEntered(Animator& animator, const StateInfo&) override;
  void StateStep(Animator&, const StateInfo& state) override;

 private:
  Ref<Weapone> weapone;
  int lastShotIndex = -1;
};

}  // namespace kestro
