/*
 * Turns a car door's hinge a little further each physics step until the door is open, shut or
 * given up. A request through `SetOpenDoor` or `NowExitFromCar` picks the state and the door, and
 * the first step follows at once. Those endings go through `makeUnused`, which frees the hands and
 * clears the fields. `PlayerEnterTo` asks for the seat only once the state is back at `Unused`.
 */
#include "game/character/cars/PlayerDoorIK.h"

#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ik/PlyaerHoldIK.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/damage/CarDetail.h"
#include "game/vehicles/damage/CarDoor.h"

namespace kestro {

namespace {

constexpr float kShutAngle = 1;
/// From here the handle is out of reach, and the door swings on by itself.
constexpr float kLetGoAngle = 30;

}  // namespace

void PlayerDoorIK::Init(PlayerControl& character) { player = character; }

void PlayerDoorIK::NowExitFromCar(CarDoor* setDoor) {
  if (now_exist_from_car) return;
  // Must come before the flag is set: it ends any earlier swing and clears the flag. The same call
  // inside `SetOpenDoor` then finds `Unused` and returns early, so the flag survives.
  makeUnused();
  now_exist_from_car = true;
  SetOpenDoor(setDoor, true);
}

void PlayerDoorIK::SetOpenDoor(CarDoor* setDoor, bool need_to_be_open) {
  if (NetManager::lastWasServer) return;
  makeUnused();
  // Set before the checks below, since `makeUnused` does nothing while the state is `Unused`.
  state = need_to_be_open ? State::OpenDoor : State::CloseDoor;
  SetEnabled(true);
  door = setDoor;
  detail = door ? door->detail : nullptr;
  if (!detail || HasFallenOff() || (need_to_be_open && door->isOpened())) return makeUnused();
  if (!detail->isOnCar) return;

  if (!detail->second.is_destroy) CachSounds::PlayAll(door->GetHandlePos(), {}, CarData::me->doorOpenSound);
  detail->ForceDetachSecond();
  use_handle_close = player->parent_control != nullptr;
  if (!now_exist_from_car) {
    const PlayerIK& hands = *player->player_ik;
    (door->is_left ? hands.ik_hand_left : hands.ik_hand_right)->AddTarget(this);
  }
  // `SwingStep` counts from here, so this has to precede the first step.
  start_time = nTime::GameThisFrame;
  PhysicsStep();
}

// Needs `detail`; both callers test it first.
bool PlayerDoorIK::HasFallenOff() const { return detail->CountFixed() == 0; }

void PlayerDoorIK::PhysicsStep() {
  if (state == State::Unused) return SetEnabled(false);
  if (!door || !detail || HasFallenOff()) return makeUnused();
  if (CheckDistFail()) return;

  // Worked out without a sign, so that both sides share the limits; the sign for the door's side
  // returns in `SetYaw`. Closing from -1.5 by 0.6 gives 0.9, which counts as shut.
  const float angle = std::abs(detail->GetYaw()) + (state == State::OpenDoor ? SwingStep() : -SwingStep());
  if (state == State::CloseDoor && angle <= kShutAngle) {
    CachSounds::PlayAll(door->GetHandlePos(), {}, CarData::me->doorShutSound);
    detail->Fix(false);
    return makeUnused();
  }
  if (state == State::OpenDoor && angle >= open_ange) return makeUnused();
  if (state == State::OpenDoor && angle > kLetGoAngle) LetGo();
  detail->SetYaw(door->is_left ? angle : -angle);
}

/// In degrees.
float PlayerDoorIK::SwingStep() const {
  const bool dives = now_exist_from_car && player->enterTo->exitType() == CarExitType::CarExit_Jump;
  const Curve& speed = dives ? CarData::me->speed_open_door_when_jump : CarData::me->speed_open_door;
  // The curve is read at the seconds since the start, held at 1: 250 ms reads it at 0.25, and 3 s
  // at 1.
  return speed.Evaluate(Min((nTime::GameThisFrame - start_time) / 1000, 1));
}

// On true the door is already forgotten, so the caller must stop there. Somebody seated in a car
// never fails.
bool PlayerDoorIK::CheckDistFail() {
  constexpr float kLeastPush = 0.1f, kReach = 1.5f;
  if (player->parent_control) return false;
  const InputBut* buttons = player->input ? player->input->buts.Get() : nullptr;
  // As on the way to the car, pushing on towards it is no change of mind.
  const bool steered = buttons && Max(std::abs(buttons->GetHorizontal()), -buttons->GetVertical()) >= kLeastPush;
  const bool in_reach = DistanceBetween(player->body_pos.XZ(), GetPosToIK().XZ()) < kReach;
  if (!steered && in_reach && !player->ragdoll->isRagdolled()) return false;
  makeUnused();
  player->enterTo->ResetInterTo();
  return true;
}

Vec3 PlayerDoorIK::GetPosToIK() const {
  if (!door) throw std::logic_error("Upsss, door is null");
  return use_handle_close ? door->GetHandleClose() : door->GetHandlePos();
}

void PlayerDoorIK::makeUnused() {
  if (state == State::Unused) return;
  // `detail` is still null when a request came without a door.
  if (state == State::CloseDoor && detail && !detail->first.is_destroy && std::abs(detail->GetYaw()) < kShutAngle) {
    detail->Fix(false);
  }
  LetGo();
  Forget();
  SetEnabled(false);
}

// Takes the target off both hands, so it needs no door to tell the side.
void PlayerDoorIK::LetGo() {
  player->player_ik->ik_hand_left->RemoveTarget(this);
  player->player_ik->ik_hand_right->RemoveTarget(this);
}

void PlayerDoorIK::Forget() {
  state = State::Unused;
  detail = nullptr;
  door = nullptr;
  now_exist_from_car = use_handle_close = false;
}

}  // namespace kestro
