/*
 * Brackets a jump for the character, passing true when the state is entered and false when it is
 * left.
 */
#include "game/character/hooks/AnimJump.h"

#include "game/character/PlayerControl.h"

namespace kestro {

void AnimJump::WhenStateEntered(Animator& animator, const StateInfo&) { GetPlayer(animator).AnimJumpBeginOrEnd(true); }

void AnimJump::WhenStateLeft(Animator& animator, const StateInfo&) { GetPlayer(animator).AnimJumpBeginOrEnd(false); }

}  // namespace kestro
