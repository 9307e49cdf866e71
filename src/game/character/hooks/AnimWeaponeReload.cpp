/*
 * Begins a reload on the selected weapon and ends it only if that weapon is still selected, so
 * another one never receives its end.
 */
#include "game/character/hooks/AnimWeaponeReload.h"

#include "game/character/PlayerControl.h"
#include "game/weapons/Weapone.h"

namespace kestro {

void AnimWeaponeReload::WhenStateEntered(Animator& animator, const StateInfo&) {
  weapone = GetPlayer(animator).selectWeapone;
  if (weapone) weapone->ReloadAnimBegin();
}

void AnimWeaponeReload::WhenStateLeft(Animator& animator, const StateInfo&) {
  if (weapone && weapone == GetPlayer(animator).selectWeapone) weapone->ReloadAnimEnd();
}

}  // namespace kestro
