/*
 * Gives the local player a gun, through a network command if the character has a `net_control`,
 * and directly otherwise.
 */
#include "game/garage/GunShop_Item.h"

#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/net/NetControl.h"
#include "game/weapons/Weapone.h"

namespace kestro {

bool GunShop_Item::Take(std::string_view fileName) {
  constexpr int kFull = -1;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  const Ref<PlayerControl> player = user ? user->currentPlayer() : nullptr;
  if (!player) return false;
  if (player->net_control) {
    // True then means only that the command was called.
    player->net_control->CallCmd_TakeGun(fileName, true, kFull, kFull);
  } else {
    player->SetSelectWeapone(player->TakeGun(fileName));
  }
  return true;
}

}  // namespace kestro
