/*
 * Carries a character into and out of a seat. Every change of parent goes through
 * SetParentControlV, which undoes the old seat or prepares the new one before the base class takes
 * over, then refreshes what depends on the result. The car state set on the way decides whether
 * the character counts as seated at once or has an animation to finish first. Leaving on request
 * starts in ExitFromParent, which may put the exit off.
 */
#include "engine/physics/RigidBody.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/help/nHelp.h"
#include "game/core/physics/Layers.h"
#include "game/core/time/nTime.h"
#include "game/net/Lerpwell.h"
#include "game/net/NetCompress.h"
#include "game/net/NetControl.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {

using CarState = PlayerInCar::CarState;

bool PlayerControl::CanEnterToCar() const { return enterTo->CanInterTo() != nullptr; }

bool PlayerControl::isUseThisSit(const Sitdown* sit) { return enterTo->sit_data == sit; }

// Only a seat with a steering wheel lets its occupant drive; a passenger or someone without a seat
// gets false.
bool PlayerControl::isPossibleToHandleParent() { return enterTo->sit_data && enterTo->sit_data->steering_wheel; }

bool PlayerControl::ParentAskCanIUseControl() { return InCar->carState() == CarState::InCar; }

void PlayerControl::SetParentControlV(const SetParentData& data) {
  const Ref<Control> previous = parent_control;
  // A direct change from one parent to another is not leaving: LeaveParent is skipped and TakeSeat
  // overwrites the seat data.
  const bool leaves = previous && !data.control;
  if (leaves) LeaveParent(data);
  if (data.control) TakeSeat(data);
  Control::SetParentControlV(data);
  SetBodyAsTrigger(parent_control || ragdoll->isRagdolled());
  change_parent_time = nTime::GameThisFrame;
  if (input && input->ai) input->ai->CurrentChanged(previous);
  if (leaves && enterTo->exitType() == CarExitType::Def) enterTo->closeDoorIfNeed(data, previous);
  InCar->UpSittingState();
}

void PlayerControl::LeaveParent(const SetParentData& data) {
  SceneObject& car_body = parent_control->body->Object();
  if (car_body.Layer() == layers::kCarDead) car_body.SetLayer(layers::kCar);
  nHelp::ResetForces(*body);
  // A networked body is moved through its interpolator, a local one directly; without resetPosRot
  // it stays where it is.
  if (data.resetPosRot && net_control) {
    net_control->lerpwell->teleport(nTime::NetworkTimeCached, data.pos, NetCompress::Rotation::Decompress(data.rot),
                                    false);
  } else if (data.resetPosRot) {
    body->Object().SetPose(data.pos, NetCompress::Rotation::Decompress(data.rot));
  }
  UpBodyInfo();
  InCar->SetCarState(CarState::None);
  player_ik->SetSitData(nullptr);
  enterTo->need_2_sit = nullptr;
}

void PlayerControl::TakeSeat(const SetParentData& data) {
  enterTo->InitSitDataForControl(data);
  enterTo->enter_to_control = nullptr;
  enterTo->enter_to_control_time = data.needAnimEnter != 0 ? nTime::Game() : 0;
  player_ik->SetSitData(enterTo->sit_data);
  if (data.needAnimEnter == 0) return InCar->SetCarState(CarState::InCar);
  if (enterTo->exitType() != CarExitType::Def) return InCar->SetCarState(CarState::OutOfCar);
  // Without an active animator no entry clip could play to its end, so the character is seated
  // immediately.
  InCar->SetCarState(AnimatorActive() ? CarState::CarStartEnter : CarState::InCar);
}

void PlayerControl::ExitFromParent() {
  if (!parent_control) return ResetAll();
  const CarState state = InCar->carState();
  // Someone already on the way out matches neither branch, so repeated requests change nothing.
  if (state == CarState::CarStartEnter || state == CarState::OutOfCar) {
    InCar->exit_when_seated = true;
  } else if (!InCar->IsLeaving()) {
    InCar->ExitFromParent();
  }
}

void PlayerControl::SetStateStartCarExit() {
  if (!parent_control) return LogError("SetStateStartCarExit, but parent_control == null, player name {}", Name());
  InCar->SetCarState(CarState::StartCarExit);
  player_ik->SetSitData(nullptr);
  parent_control->ChildStartExist(*this);
  enterTo->start_exit_from_control_time = nTime::GameThisFrame;
  // Must follow the state change, since culling is chosen from the car state.
  CheckAnimCulling();
}

}  // namespace kestro
