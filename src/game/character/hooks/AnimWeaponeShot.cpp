#include "game/character/hooks/AnimWeaponeShot.h"

#include "game/character/PlayerControl.h"
#include "game/weapons/Weapone.h"

namespace kestro {

void AnimWeaponeShot::WhenStateEntered(Animator& animator, const StateInfo&) {
  lastShotIndex = -1;
  weapone = GetPlayer(animator).selectWeapone;
}

void AnimWeaponeShot::StateStep(Animator&, const StateInfo& state) {
  // The recoil being lowered is no new loop: a click that comes as it ends fires from the state it enters afresh.
  if (state.fading_out) return;
  const int loops = ToInt(state.normalized_time);
  if (loops <= lastShotIndex) return;
  lastShotIndex = loops;
  if (weapone) weapone->AnimFire();
}

}  // namespace kestro
