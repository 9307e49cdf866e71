/*
 * Forwards a hit on this bone to its character, except mines.
 */
#include "game/character/ragdoll/PlayerRagDoll_Item.h"

#include "game/character/PlayerControl.h"

namespace kestro {

void PlayerRagDoll_Item::Impact(Data& data) {
  if (data.type != Type::Mine) player->ImpactCallBack(data);
}

}  // namespace kestro
