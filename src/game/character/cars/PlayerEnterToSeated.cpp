#include "engine/animation/Animator.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerDoorIK.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ik/PlayerIK.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {

using CarState = PlayerInCar::CarState;

namespace {
/// How far the entering clip has sat him down: he stands in the doorway until 0.8 s of its 1.5 s, and his left foot
/// leaves the road at 1.16 s.
const Curve kSittingDown = Curve::Smooth({{0.53f, 0}, {0.77f, 1}});
/// How far the leaving clip has put his feet down: the left one reaches the road 0.58 s into its 2.5 s, and he stands
/// in the doorway at 0.82 s.
const Curve kOnHisFeet = Curve::Smooth({{0.16f, 0}, {0.28f, 1}});
}  // namespace

void PlayerEnterTo::UpdateViewPos() {
  constexpr float kExitTime = 2500, kEnterTime = 1500;
  const float alpha = player->InCar->carState() == CarState::StartCarExit
                          ? (nTime::GameThisFrame - start_exit_from_control_time) / kExitTime
                          : (nTime::GameThisFrame - enter_to_control_time) / kEnterTime;
  UpPosRot(*player->parent_control, Min(alpha, 1));
}

void PlayerEnterTo::UpPosRot(const Control& car, float alpha) {
  UpNeed2Sit();
  Vec3 seat = sit_data ? sit_data->GetZopaPos() : Vec3::kZero;
  Vec3 lag;
  if (player->InCar->carState() == CarState::StartCarExit) {
    const float lowered = CarData::me->exitFromCarAlpha.Evaluate(alpha), on_feet = kOnHisFeet.Evaluate(alpha);
    if (lowered > 0.05f || on_feet > 0) {
      const float ground = CaclGroundY(car.body_pos, car.body_rot, seat);
      seat.y -= lowered * ground;
      // Until he is lowered to the ground, the clip stands him a seat's height below his hips: as with getting in, his
      // own legs and a seat lower or higher than that are made up for while his feet are down, so that he steps down
      // from a lorry's cab as the clip puts his feet on the road.
      const float other_seat = ground > 0 ? ground - kClipSeatHeight : 0;
      seat.y -= (ClipLegsShortfall() + other_seat) * (1 - lowered) * on_feet;
    }
  } else if (alpha < 1 && enter_to_control_time > 0) {
    const float climbed = CarData::me->Enter2CarAlpha.Evaluate(alpha), seated = kSittingDown.Evaluate(alpha);
    lag = diffWhenSitPos * (1 - climbed);
    // The clip stands him on the ground a seat's height below his hips. To a lower seat or a higher one, and on legs
    // shorter or longer than the clip's, he stays on his feet until he sits down: up into a lorry's cab he climbs as
    // he sits.
    lag.y = (ClipLegsShortfall() + diffWhenSitPos.y) * (1 - seated);
  }
  player->tr_view->SetPose(car.locaToGlobal(seat) - lag, car.body_rot);
}

float PlayerEnterTo::ClipLegsShortfall() const { return kClipSeatHeight * (1 - player->tr_view->LocalScale().y); }

float PlayerEnterTo::CaclGroundY(Vec3 car_position, Quat car_rotation, Vec3 offset) {
  constexpr float kLifetime = 500, kAbove = 1.5f;
  constexpr float kBelow = 3.6f;  // A lorry's seat is well over a metre up, and higher with its wheels up on something.
  if (calcGroundYTime > 0 && nTime::GameThisFrame - calcGroundYTime < kLifetime) return calcGroundYVal;
  calcGroundYTime = nTime::GameThisFrame;
  const Ray down(car_position + car_rotation * (offset + Vec3::kUp * kAbove), car_rotation * Vec3::kDown);
  RayHit hit;
  calcGroundYVal = hPhysics::RaycastOnlyStatic(down, hit, kAbove + kBelow) ? hit.distance - kAbove : 0;
  return calcGroundYVal;
}

void PlayerEnterTo::SwithSit(SitID to_sit, bool setNeedExitAfterSwithSit) {
  if (!NetManager::isServerOrSingleMode() || !player->parent_control) return;
  needPeresadkaAfterSitID = {};
  need_2_sit = FindSeat(*player->parent_control, to_sit);
  needExitAfterSwithSit = need_2_sit && setNeedExitAfterSwithSit;
  UpNeed2Sit();
}

void PlayerEnterTo::UpNeed2Sit() {
  if (need_2_sit == sit_data) need_2_sit = nullptr;
  if (!need_2_sit || player->InCar->carState() != CarState::InCar) return;
  if (const Ref<PlayerControl> occupant = need_2_sit->who_sit_here().As<PlayerControl>()) {
    if (occupant->InCar->carState() == CarState::InCar) occupant->ExitFromParent();
    return;
  }
  sit_data = std::exchange(need_2_sit, nullptr);
  Control::SeatingChanged();
  player->player_ik->SetSitData(sit_data);
  player->animator->SetBool("CarPeresadca", true);
}

void PlayerEnterTo::PeresadkaEnd() {
  player->InCar->SetCarState2SateMachine();
  player->InCar->UpSittingState();
  if (std::exchange(needExitAfterSwithSit, false) && player->parent_control) player->ExitFromParent();
}

void PlayerEnterTo::NowInCar() {
  const SitID seat = std::exchange(needPeresadkaAfterSitID, {});
  if (seat.isValid()) SwithSit(seat, false);
}

void PlayerEnterTo::closeDoorIfNeed(const Control::SetParentData& data, const Control* wasParent) {
  const Ref<Sitdown> seat = wasParent ? FindSeat(*wasParent, data.sitID) : nullptr;
  if (seat) player->player_ik->door_ik->SetOpenDoor(seat->nearDoor, false);
}

}  // namespace kestro
