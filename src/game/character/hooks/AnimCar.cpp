/*
 * Tells the character's car logic that a clip has ended, at 98% of its length or when the state is
 * left, whichever comes first.
 */
#include "game/character/hooks/AnimCar.h"

#include "game/character/PlayerControl.h"

namespace kestro {

void AnimCar::WhenStateEntered(Animator& animator, const StateInfo&) {
  using enum PlayerInCar::CarState;
  wasState = GetPlayer(animator).InCar->carState();
  needCallFinish =
      wasState == CarStartEnter || wasState == OutOfCar || wasState == StartCarExit || wasState == StartExit_Window;
}

void AnimCar::StateStep(Animator& animator, const StateInfo& state) {
  if (state.normalized_time >= 0.98f) ReportEnd(animator);
}

void AnimCar::WhenStateLeft(Animator& animator, const StateInfo&) { ReportEnd(animator); }

void AnimCar::ReportEnd(Animator& animator) {
  // The flag is cleared before the call, so leaving the state after 0.98 reports nothing more.
  if (std::exchange(needCallFinish, false)) GetPlayer(animator).InCar->EndAnimPlayerInCar(wasState);
}

}  // namespace kestro
