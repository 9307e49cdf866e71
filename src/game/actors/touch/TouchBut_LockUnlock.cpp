/*
 * Returns the first car inside the player's triggers, closer than 6 units, that his own input owns
 * or that is locked while some car is unlocked; otherwise an empty reference.
 */
#include "game/actors/touch/TouchBut_LockUnlock.h"

#include "game/actors/ControlTriggers.h"
#include "game/character/PlayerControl.h"
#include "game/garage/CarLockedUI.h"

namespace kestro {

Ref<Control> TouchBut_LockUnlock::CanLockCar(const PlayerControl& player) {
  constexpr float kReach = 6;
  for (const Ref<Control>& car : player.triggers->inside) {
    if (!car || !car->ToCar() || DistanceBetween(car->body_pos, player.body_pos) >= kReach) continue;
    if (car->inputOwner == player.GetHandleInput() || (car->isLocked && CarLockedUI::isAnyCarUnlocked())) return car;
  }
  return {};
}

}  // namespace kestro
