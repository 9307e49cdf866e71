/*
 * Looks for the character above the animator's object on the first call and returns the kept
 * reference afterwards.
 */
#include "game/character/hooks/AnimCachPlayer.h"

#include "engine/animation/Animator.h"
#include "game/character/PlayerControl.h"

namespace kestro {

PlayerControl& AnimCachPlayer::GetPlayer(Animator& animator) {
  if (!_player) _player = animator.Object().GetAbove<PlayerControl>();
  return *_player;
}

}  // namespace kestro
