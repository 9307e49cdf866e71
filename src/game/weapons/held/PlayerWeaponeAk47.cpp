/*
 * After the base's late step, points the rifle at a spot offset from the left hand.
 */
#include "game/weapons/held/PlayerWeaponeAk47.h"

#include "game/character/PlayerControl.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/weapons/WeaponeInfo.h"

namespace kestro {

void PlayerWeaponeAk47::AfterFrameStep() {
  Firearm::AfterFrameStep();
  // `ReleaseModel` clears this together with `cachItem`, which is used below.
  if (!weaponeInfo) return;
  const SceneObject& left_hand = *player->anims->lHand;
  cachItem->obj->LookAt(left_hand.Position() + left_hand.Rotation() * weaponeInfo->GetLookAtOffset(*player));
}

}  // namespace kestro
