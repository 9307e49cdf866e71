/*
 * Turns the buttons of a controller into actions of an actor: firing, choosing weapons, opening
 * wheels and menus, locking and using a vehicle. A press and a release both pass through
 * `CheckWeapone`, which picks the on-foot or the in-car button by whether `parent_control` is set.
 * A seated actor acts on its vehicle's weapons, not its own. Where an actor is replicated, locking
 * and weapon choice go out over the network instead of being changed here.
 */
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/FlyCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/touch/TouchBut_LockUnlock.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/net/NetControl.h"
#include "game/net/NetInputControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetWeapone.h"
#include "game/online/NetUI_PlayersList.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/ui/wheels/WeaponeSelect.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/PlyaerOwnWeapones.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/car/WeaponeAzot1.h"
#include "game/weapons/car/WeaponeMine1.h"
#include "game/weapons/melee/PlayerWeaponeHand.h"

namespace kestro {

using But = InputBut::But;

// Weapon buttons are handled for any controller, while the lock and the camera answer only to a
// user.
void Control::EventButStart(But but, InputControl& state) {
  if (!IsMeantForOccupant(but, state)) CheckWeapone(but, true);
  if (!isInputFromUser()) return;
  if (but == But::LockUnlock) ToggleCarLock();
  if (but == But::Camera) Cam::me->NextSlot();
}

void Control::EventButEnd(But but, InputControl& state) {
  if (!IsMeantForOccupant(but, state)) CheckWeapone(but, false);
  if (but == But::Ditonator && input) Bomb::Activate(*input);
  if (but == But::CarShop && canShowSomeMenu()) {
    const Ref<MenuEsc> menu = MenuEsc::OpenIt();
    // The reset comes before the flags below, so it cannot undo them.
    menu->ResetAllShowAs();
    menu->needShowCarsOnStart = true;
    menu->IgnoreBackButton = true;
  }
}

bool Control::IsMeantForOccupant(But but, const InputControl& state) const {
  // When a driver presses `Human_Fire`, the vehicle hears it with a `state` that is not its own
  // `input` and ignores it. For the actor that the controller belongs to, the two are equal and
  // the button goes through.
  return input != &state && (but == But::Human_Fire || but == But::Human_Weapone);
}

void Control::ToggleCarLock() {
  const auto* human = dynamic_cast<PlayerControl*>(this);
  // Only a human can find a car to lock, so for a vehicle that hears the same button nothing
  // happens.
  const Ref<Control> car = human ? TouchBut_LockUnlock::CanLockCar(*human) : nullptr;
  if (!car) return;
  // For a replicated car only the command is sent; `isLocked` is not touched here.
  if (car->net_control) return GetHandleInput()->netInput->CallCmd_Lock(car->net_control->Object(), !car->isLocked);
  car->isLocked = !car->isLocked;
}

void Control::CheckWeapone(But but, bool isStart) {
  if (parent_control) UseVehicleButton(but, isStart);
  // A vehicle that sits in nothing compares with `Human_Fire`, so its driver's `Car_Fire` does not
  // fire twice: only the driver's own pass pulls the trigger.
  if (but == (parent_control ? But::Car_Fire : But::Human_Fire)) return PullTrigger(isStart);
  if (!canShowSomeMenu()) return;
  if (but == But::OnlineListPlayers) {
    LogInfo("Show Menu, player {} net_control.hasAuthority {}", Name(), net_control && net_control->hasAuthority());
    NetUI_PlayersList::Show(isStart);
  }
  // A wheel belongs to a controller, and the vehicle that hears its driver's buttons has none.
  if (!input || !GameUI::me) return;
  // A release closes the wheel in any case, but a press opens it only while there is no fly
  // camera.
  const bool open = isStart && !FlyCamera::me;
  if (but == (parent_control ? But::Car_Weapone : But::Human_Weapone))
    GameUI::me->weaponeSelect->SetVisible(open, input);
  if (but == But::EnterToVehice) GameUI::me->sitSelect->SetVisible(open, input);
}

void Control::PullTrigger(bool isStart) {
  const Ref<Weapone> weapon = parent_control ? parent_control->selectWeapone : selectWeapone;
  if (NeedSkipOneFire_Or_Beat_Frame || !weapon) return;
  // The pressed state is set first, so that `Fire` can already rely on it.
  weapon->SetFirePressed(isStart);
  if (isStart) weapon->Fire();
}

void Control::UseVehicleButton(But but, bool isStart) {
  Control& vehicle = *parent_control;
  if (but == But::Car_Mine) {
    for (const Ref<Weapone>& weapon : vehicle.weapones) {
      if (weapon.As<WeaponeMine1>() && weapon->itemCount() > 0) return weapon->Fire();
    }
  }
  if (!isStart) return;
  // A replicated vehicle is handled only by the peer with authority over it.
  if (but == But::Car_Respaum && vehicle.ToCar() && (!vehicle.net_control || vehicle.net_control->hasAuthority())) {
    vehicle.ToCar()->Resp();
  }
  if (but == But::Car_Nitro && isPossibleToHandleParent() && canShowSomeMenu()) {
    if (const auto nitro = vehicle.GetWeapone(WeaponeType::CarAzot).As<WeaponeAzot1>()) nitro->FireAzotPressed();
  }
}

bool Control::canShowSomeMenu() const {
  // True for any actor that is not replicated. A replicated one needs a controller here and
  // authority, and a server never qualifies.
  return !net_control || (!NetManager::isServer() && input && net_control->hasAuthority());
}

// Has no default answer: a class whose weapons can be selected must override this, or the call
// throws.
bool Control::canSelectWeapone(Weapone*) { throw std::logic_error("Imp it"); }

void Control::SetSelectWeapone(Weapone* set) {
  if (!net_control) return _ActualSelectWeapone(set);
  net_control->SetSelectWepone(set && set->net_weapone ? &set->net_weapone->Object() : nullptr);
}

void Control::_ActualSelectWeapone(Weapone* set) {
  // The order of the tests matters: if both are null the first one returns, so `selectWeapone` is
  // not null when the second reads it. Putting away the default weapon changes nothing.
  if (selectWeapone == set || (!set && selectWeapone->isDefWeapone())) return;
  if (const Ref<Weapone> previous = selectWeapone) {
    previous->YouSelect(false);
    // The trigger is released on the old weapon, since a later button release reaches only the
    // newly selected one.
    previous->SetFirePressed(false);
  }
  selectWeapone = set;
  if (set) set->YouSelect(true);
  for (const Ref<Weapone>& weapon : weapones) {
    // With nothing chosen, the first default weapon in the list steps in; without one, the
    // selection stays empty.
    if (!selectWeapone && weapon && weapon->isDefWeapone()) selectWeapone = weapon;
  }

  auto* human = dynamic_cast<PlayerControl*>(this);
  if (net_control || !human || !isInputFromUser()) return;
  if (set && !set->isDefWeapone() && !parent_control) human->enterTo->ResetInterTo(CarExitType::Def);
  PlyaerOwnWeapones::Save();
}

void Control::RemoveWeapones() {
  // Deselecting would otherwise save the player's weapons in the middle of the removal. The
  // earlier value is put back at the end, so a caller that had already switched saving off keeps
  // it off.
  const bool were_skipped = std::exchange(PlyaerOwnWeapones::skipSaves, true);
  // Done before the destruction, while the selected weapon still exists to be told that it is put
  // away.
  _ActualSelectWeapone(nullptr);
  for (const Ref<Weapone>& weapon : std::vector(weapones)) {  // Each takes itself off the list.
    if (weapon && !weapon.As<PlayerWeaponeHand>()) weapon->DestroyNow();
  }
  PlyaerOwnWeapones::skipSaves = were_skipped;
}

Ref<Weapone> Control::GetWeapone(WeaponeType byType) const {
  for (const Ref<Weapone>& weapon : weapones) {
    if (weapon && weapon->type == byType) return weapon;
  }
  return {};
}

}  // namespace kestro
