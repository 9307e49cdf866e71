#include "game/character/cars/PlayerInCar.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/camera/Cam.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerDoorIK.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/math/mRandom.h"
#include "game/core/physics/hPhysics.h"
#include "game/net/NetCompress.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetSyncPlayer.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {

namespace {

CarExitType ChooseExit(const PlayerControl& character) {
  constexpr float kSafeSpeed = 40 / kMpsToKmh;
  if (character.isDead()) return CarExitType::Dead;
  const Control& car = *character.parent_control;
  const bool dangerous = std::abs(car.body_linear.z) > kSafeSpeed || car.live() < CarControl::kBurningLife;
  return NetManager::isSingleMode() && dangerous ? CarExitType::CarExit_Jump : CarExitType::Def;
}

/// Whether there is ground within a step below a body whose hips are at `hips`.
bool HasGroundUnder(Vec3 hips) {
  constexpr float kStepDown = 1;
  RayHit hit;
  return hPhysics::RaycastOnlyStatic({hips, -Vec3::kUp}, hit, PlayerControl::kHipsHeight + kStepDown);
}

/// The height of the ground beside a car, looked for from the height of its middle, so as not to stand him on a wall
/// beside it, down to a little below its lowest corner or the ground under its middle, whichever is lower; that depth
/// where nothing is found. On a slope the lowest corner of a long car lies half a metre or more below the street beside
/// its middle, and a lorry's body rides a metre and a half above the street.
float GroundBeside(const Bounds& hull, Vec2 spot) {
  constexpr float kBelow = 1, kHighestRide = 3;
  RayHit hit;
  const float lowest = hPhysics::RaycastOnlyStatic({hull.Center(), -Vec3::kUp}, hit, hull.Size().y / 2 + kHighestRide)
                           ? Min(hit.point.y, hull.min.y)
                           : hull.min.y;
  const Vec3 from = FromXZ(spot, hull.Center().y);
  return hPhysics::RaycastOnlyStatic({from, -Vec3::kUp}, hit, from.y - lowest + kBelow) ? hit.point.y : lowest;
}

/// Where to put the hips of one whose door opens into a wall or the ground: across the car, at either end, or on top.
Vec3 OtherWayOut(const Control& car, Vec3 blocked) {
  constexpr float kClearance = 0.4f;
  const Bounds hull = car.body_collider->WorldBounds();
  const Vec3 half_size = car.body_collider->LocalBounds().Size() / 2;
  const Vec3 ahead = car.body_dir.WithY(0).Normalized(), right = Cross(Vec3::kUp, ahead);
  const Vec3 across = Dot(blocked - hull.Center(), right) > 0 ? -right : right;
  for (const Vec3 way : {across, -across, -ahead, ahead}) {
    const float reach = Dot(Abs(car.body_rot_inv * way), half_size) + kClearance;
    const Vec2 spot = (hull.Center() + way * reach).XZ();
    const Vec3 hips = FromXZ(spot, GroundBeside(hull, spot) + PlayerControl::kHipsHeight);
    if (PlayerInCar::HasRoomAt(car, hips)) return hips;
  }
  return hull.Center().WithY(hull.max.y + PlayerControl::kHipsHeight);
}

/// Brings view and body to where the exit clip has ended, unless that would wall the character in. The clips end at the
/// height they would on level ground beside a car's seat: one who steps out is stood on the ground there, as from a
/// lorry's cab or beside a car on a slope that is up in the air or down in the street. One who falls out keeps the
/// clip's height, which is that of the lying pose.
void FindFooting(PlayerControl& character, bool stands) {
  // The view lags behind a moving car, and off screen it is not moved at all.
  character.enterTo->UpdateViewPos();
  character.FollowViewWithBody();
  const Control& car = *character.parent_control;
  const Vec3 hips = character.anims->hips->Position();
  const Vec3 footing =
      stands ? FromXZ(hips.XZ(), GroundBeside(car.body_collider->WorldBounds(), hips.XZ()) + PlayerControl::kHipsHeight)
             : hips;
  const bool room = PlayerInCar::HasRoomAt(car, footing);
  if (room && footing == hips) return;
  const Vec3 free = room ? footing : OtherWayOut(car, footing);
  character.tr_view->SetPosition(character.tr_view->Position() + free - hips);
  character.body_pos = free - Vec3::kUp * PlayerControl::kHipsHeight;
  if (!room) character.body_rot = Quat::Looking(car.body_dir.WithY(0));
}

/// Whoever pulls him out lets go of him with a shove away from the car. The clips leave him kneeling or crouched by
/// the door, and a body let go from rest in that pose settles on its knees and feet, and sinks from it only slowly.
void ShoveAway(PlayerControl& character, const Control& car, CarExitType exit) {
  float speed = 0;  // m/s.
  switch (exit) {
    case CarExitType::OutOfCar_ExitAndGo:
    case CarExitType::OutOfCar_UnderHands:
      speed = 1.5f;
      break;
    case CarExitType::OutOfCar_Kik:
      speed = 2.5f;
      break;
    default:
      return;
  }
  const Vec3 away = (character.body_pos - car.body_pos).WithY(0).Normalized();
  character.ragdoll->velocity_when_ragdolled += (away + Vec3::kDown * 0.3f) * speed;
}

void BlendCameraOf(const PlayerControl& character) {
  if (character.isInputFromUser() && Cam::me) Cam::me->ApplyBlend(300, true, true);
}

}  // namespace

bool PlayerInCar::HasRoomAt(const Control& car, Vec3 hips, float elbow_room) {
  const Bounds hull = car.body_collider->WorldBounds();
  const Vec3 middle = hull.Center();
  RayHit hit;
  if (hPhysics::RaycastStaticAndCars({middle, (hips - middle).Normalized()}, hit,
                                     DistanceBetween(middle, hips) + elbow_room, car.body.Get())) {
    return false;
  }
  return HasGroundUnder(hips) || !HasGroundUnder(middle.WithY(hull.min.y + PlayerControl::kHipsHeight));
}

void PlayerInCar::SetCarState(CarState state) {
  if (state == _carState) return;
  _carState = state;
  Control::SeatingChanged();
  if (state == CarState::None || IsExit(state)) exit_when_seated = false;
  SetCarState2SateMachine();
}

void PlayerInCar::SetCarState2SateMachine(bool forcedReset) {
  if (!player->AnimatorActive()) return;
  Animator& animator = *player->animator;
  const int value = static_cast<int>(_carState);
  animator.SetBool(id_InCarRight, player->enterTo->MinusOneIfRightSit() == -1);
  // The next value up is the graph's own way of saying that it has seen this one.
  if (forcedReset || animator.GetInt(car_id) != value + 1) animator.SetInt(car_id, value);
}

void PlayerInCar::UpSittingState() {
  const Ref<CarControl> car = player->parent_control.As<CarControl>();
  if (!car || !player->AnimatorActive()) return;
  player->animator->SetFloat(id_car_sitting_low, car->view.isSittingLow ? 1 : 0);
  player->animator->SetFloat(id_car_hands_up, player->isPossibleToHandleParent() ? 1 : 0);
}

void PlayerInCar::ExitFromParent() {
  if (player->net_control && !player->net_control->hasAuthority()) {
    exit_when_seated = false;
    return LogInfo("Try to ExitFromParent, ingore becase: but have no autorization");
  }
  const CarExitType exit = ChooseExit(*player);
  player->enterTo->SetExitType(exit);
  if (const Ref<Sitdown> seat = player->player_ik->curSit) player->player_ik->door_ik->NowExitFromCar(seat->nearDoor);
  player->SetStateStartCarExit();
  if (player->net_control) player->net_control->syncPlayer->CallCmd_PlayerExitFromCar(exit);
  const Ref<CarControl> car = player->parent_control.As<CarControl>();
  if (car && player->isPossibleToHandleParent()) car->NotUseHandBreakWhenEmpty = exit != CarExitType::Def;
}

void PlayerInCar::EndAnimPlayerInCar(CarState wasState) {
  switch (_carState) {
    case CarState::OutOfCar:
      return SetCarState(CarState::CarStartEnter);
    case CarState::CarStartEnter:
      return FinishEntering();
    case CarState::StartExit_Window:
      player->player_ik->CheckOnEnable();
      if (wasState == CarState::StartExit_Window) FlyThroughWindow();
      return;
    case CarState::StartCarExit:
      if (IsExit(wasState)) StepOut();
      return;
    default:  // Something else has taken the character out, or seated it, while the clip played.
      return;
  }
}

void PlayerInCar::FinishEntering() {
  const Ref<Sitdown> seat = player->enterTo->sit_data;
  SetCarState(CarState::InCar);
  player->player_ik->SetSitData(seat);
  player->player_ik->FixedUpAfterControls();
  if (seat) player->player_ik->door_ik->SetOpenDoor(seat->nearDoor, false);
  player->enterTo->NowInCar();
}

void PlayerInCar::FlyThroughWindow() {
  if (player->parent_control) player->enterTo->UpdateViewPos();
  player->ragdoll->velocity_when_ragdolled = player->physics->carLinearWhenStartExitWindow;
  player->SetParentControl(nullptr);
  player->ragdoll->Ragdoled();
  BlendCameraOf(*player);
}

void PlayerInCar::StepOut() {
  PlayerEnterTo& entering = *player->enterTo;
  const Ref<Control> car = player->parent_control;
  const bool stands = entering.exitType() == CarExitType::Def && !player->isDead();
  if (player->parent_control) FindFooting(*player, stands);
  const Control::SetParentData data{.sitID = entering.sit_data ? entering.sit_data->sitID : SitID{},
                                    .resetPosRot = true,
                                    .pos = player->body_pos,
                                    .rot = NetCompress::Rotation::Compress(player->body_rot)};
  if (!player->net_control) {
    player->SetParentControlV(data);
  } else if (NetManager::isServer()) {
    player->net_control->Send2Server_TrySetParent(data);
  }
  if (!stands) {
    const int shortest = entering.exitType() == CarExitType::OutOfCar_Kik ? 2000 : 1500;
    if (car) ShoveAway(*player, *car, entering.exitType());
    player->ragdoll->Ragdoled();
    player->ragdoll->MinTimeBeforeCanStandUp = static_cast<float>(mRandom::Range(shortest, shortest + 1500));
  }
  BlendCameraOf(*player);
}

}  // namespace kestro
