/*
 * Decides each frame how strongly the solver pulls the hands and body, and whether it runs at all.
 * SetSitData only notes a seat; the hands take its wheel in a later FixedUpAfterControls, once the
 * car state is InCar. That method then updates the holders, raises the solver's weight up to the
 * newest cap and switches the solver by the weights of the hands. Init creates the holders and
 * SetPlayerSolvers binds them to their effectors, so both must come before the first update.
 */
#include "game/character/ik/PlayerIK.h"

#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerDoorIK.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ik/PlyaerHoldIK.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/vehicles/seats/SteeringWheel.h"

namespace kestro {
namespace {

Ref<SteeringWheelData> WheelAt(const Sitdown* seat) {
  return seat && seat->steering_wheel ? seat->steering_wheel->data : nullptr;
}

}  // namespace

void PlayerIK::Init(PlayerControl& character) {
  player = character;
  ik = character.ik;
  const auto add_holder = [&](Ref<PlyaerHoldIK>& holder, const std::string& name) {
    // A holder that exists already is kept, so a repeated Init adds no second child.
    if (!holder) holder = character.Object().AddChild(" * IK " + name).Add<PlyaerHoldIK>();
    holder->Init();
  };
  add_holder(ik_hand_left, "Hand Left");
  add_holder(ik_hand_right, "Hand Right");
  add_holder(ik_body, "Body");
  door_ik = character.Object().GetOrAdd<PlayerDoorIK>();
  door_ik->Init(character);
}

void PlayerIK::SetPlayerSolvers() {
  ik_hand_left->SetSolver(&BodyIk::left_hand);
  ik_hand_right->SetSolver(&BodyIk::right_hand);
  ik_body->SetSolver(&BodyIk::body);
}

void PlayerIK::WhenEnabled() {
  ik->SetEnabled(false);
  arr.emplace_back(this);
  door_ik->SetEnabled(true);
}

void PlayerIK::WhenDisabled() {
  nHelp::RemoveFast(arr, this);
  if (Aim) Aim->SetEnabled(false);
  ik->SetEnabled(false);
  ik->weight = 0;
  for (const auto& holder : {ik_hand_left, ik_hand_right, ik_body}) holder->ResetIt();
  // Forgotten, so that the same seat given again later counts as new and its wheel is taken
  // afresh.
  curSit = nullptr;
  needInitHands = false;
  max_weidth.clear();
  door_ik->SetEnabled(false);
}

void PlayerIK::SetSitData(Sitdown* seat) {
  if (curSit == seat) return;
  // The old wheel has to be let go while curSit still names its seat.
  if (const Ref<SteeringWheelData> wheel = WheelAt(curSit)) {
    ik_hand_left->RemoveTarget(wheel->ik_left);
    ik_hand_right->RemoveTarget(wheel->ik_right);
  }
  curSit = seat;
  needInitHands = seat != nullptr;
}

void PlayerIK::AddMaxWeidth(const IMaxWeidth& cap) {
  max_weidth.push_back(&cap);
  // Applied at once, so a cap of 0 frees the hands without a fade. When the cap rises to 1, the
  // weight climbs by 0.07 a frame and is full after 15 frames at 60 Hz.
  ik->weight = cap.GetMaxWeidth();
}

void PlayerIK::CheckOnEnable() {
  const bool flying = player->InCar->carState() == PlayerInCar::CarState::StartExit_Window;
  // Chained so that weight on either hand is enough; the body's holder has no say.
  const bool holding = ik_hand_right->IsNeedEnableIK(ik_hand_left->IsNeedEnableIK(false));
  ik->SetEnabled(holding && !flying && !player->ragdoll->isRagdolled());
}

void PlayerIK::FixedUpAfterControls() {
  constexpr float kFadeIn = 0.07f;  // In a 60 Hz frame.
  if (needInitHands && player->InCar->carState() == PlayerInCar::CarState::InCar) TakeWheel();
  for (const auto& holder : {ik_body, ik_hand_left, ik_hand_right}) holder->FixedUpAfterControls(player->distToCam);
  const float cap = max_weidth.empty() ? 1 : max_weidth.back()->GetMaxWeidth();
  ik->weight = Clamp(ik->weight + kFadeIn * nTime::deltaTimeAlpha, 0, cap);
  CheckOnEnable();
}

void PlayerIK::TakeWheel() {
  needInitHands = false;
  const Ref<SteeringWheelData> wheel = WheelAt(curSit);
  if (!wheel) return;
  if (ik_hand_left->handPoser) ik_hand_left->AddTarget(wheel->ik_left);
  if (ik_hand_right->handPoser) ik_hand_right->AddTarget(wheel->ik_right);
}

}  // namespace kestro
