/*
 * Caps the body solver's weight during a change of seat: 0 until 80% of the clip, then 1, with the
 * cap withdrawn when the state is left.
 */
#include "game/character/hooks/AnimCarPeresadka.h"

#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"

namespace kestro {

void AnimCarPeresadka::WhenStateEntered(Animator& animator, const StateInfo&) {
  // Zeroed before registering, because AddMaxWeidth copies the cap into the solver's weight at
  // once.
  max_ik_weidth = 0;
  GetPlayer(animator).player_ik->AddMaxWeidth(*this);
}

void AnimCarPeresadka::StateStep(Animator&, const StateInfo& state) {
  if (state.normalized_time >= 0.8f) max_ik_weidth = 1;
}

void AnimCarPeresadka::WhenStateLeft(Animator& animator, const StateInfo&) {
  PlayerControl& player = GetPlayer(animator);
  std::erase(player.player_ik->max_weidth, this);
  player.enterTo->PeresadkaEnd();
}

}  // namespace kestro
