/*
 * Pairs each reported start of standing up with one end; a state entered before SetRagDoll has
 * supplied a ragdoll reports neither.
 */
#include "game/character/hooks/RagDollAnim.h"

#include "game/character/ragdoll/PlayerRagDoll.h"

namespace kestro {

void RagDollAnim::SetRagDoll(PlayerRagDoll& setRagdoll) {
  ragdoll = setRagdoll;
  needCallFinish = false;
}

void RagDollAnim::WhenStateEntered(Animator&, const StateInfo&) {
  if (!ragdoll) return;
  ragdoll->AnimStandUpStarted();
  needCallFinish = true;
}

void RagDollAnim::WhenStateLeft(Animator&, const StateInfo&) {
  if (std::exchange(needCallFinish, false)) ragdoll->SetAnimStandUpEnd();
}

}  // namespace kestro
