#include "game/character/cars/PlayerEnterTo.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/NavMeshManager.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerDoorIK.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/garage/CarLockedUI.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetSyncPlayer.h"
#include "game/startup/services/Analitics.h"
#include "game/ui/wheels/WeaponeSelectItem.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {

namespace {

using CarState = PlayerInCar::CarState;

float GroundDistance(Vec3 a, Vec3 b) { return DistanceBetween(a.XZ(), b.XZ()); }

/// The first free seat with a steering wheel, else the last free seat.
SitID AnyFreeSeat(const Control& car) {
  SitID found;
  for (const Ref<Sitdown>& seat : car.sitdowns) {
    if (seat->who_sit_here()) continue;
    found = seat->sitID;
    if (seat->steering_wheel) break;
  }
  return found;
}

/// The first seat with a steering wheel, else the first seat.
SitID DriversSeat(const Control& car) {
  for (const Ref<Sitdown>& seat : car.sitdowns) {
    if (seat->steering_wheel) return seat->sitID;
  }
  return car.sitdowns.empty() ? SitID{} : car.sitdowns.front()->sitID;
}

}  // namespace

void PlayerEnterTo::Init(PlayerControl& character) { player = character; }

void PlayerEnterTo::WhenDisabled() {
  diffWhenSitPos = {};
  if (player) ResetInterTo();
}

Ref<Sitdown> PlayerEnterTo::FindSeat(const Control& car, SitID id) {
  for (const Ref<Sitdown>& seat : car.sitdowns) {
    if (seat->sitID == id) return seat;
  }
  return {};
}

Ref<Control> PlayerEnterTo::CanInterTo() const {
  // Somebody who has just jumped out of a burning car and presses E means the sound one beside it, not to climb back
  // into a wreck that is about to blow up; alone in reach the wreck still takes him.
  Ref<Control> nearest, nearest_wreck;
  float reach = 8, wreck_reach = 8;
  for (const Ref<Control>& actor : Control::controls) {
    if (!actor->ToCar() || actor->isDead() || actor->parent_control) continue;
    const bool wreck = actor->live() < CarControl::kBurningLife;
    float& best = wreck ? wreck_reach : reach;
    const float distance = DistanceBetween(actor->body_pos, player->body_pos);
    if (distance >= best) continue;
    (wreck ? nearest_wreck : nearest) = actor;
    best = distance;
  }
  return nearest ? nearest : nearest_wreck;
}

PlayerEnterTo::Side PlayerEnterTo::GetSideByCar(const Control& car) const {
  constexpr float kInLineAngle = 25;
  const Vec2 offset = (player->body_pos - car.body_pos).XZ(), forward = car.body_dir.XZ();
  const float angle = AngleBetween(offset, forward);
  if (offset.Length() < 1 || Min(angle, 180 - angle) < kInLineAngle) return Side::Middle;
  return Cross(offset, forward) >= 0 ? Side::Right : Side::Left;
}

SitID PlayerEnterTo::GetNearSitFreePlace(const Control& car, bool onlyFreeSeats) const {
  const Side side = GetSideByCar(car);
  for (const Ref<Sitdown>& seat : car.sitdowns) {
    if (seat->steering_wheel && seat->IsGoodSide(side)) return seat->sitID;
  }
  SitID candidate;
  for (const Ref<Sitdown>& seat : car.sitdowns) {
    if (onlyFreeSeats && seat->who_sit_here()) continue;
    candidate = seat->sitID;
    if (seat->IsGoodSide(side)) break;
  }
  return candidate;
}

void PlayerEnterTo::SetSitTo(Control& setControl, SitID setSit, SitID setNeedPeresadkaAfterSit) {
  ResetInterTo();
  needPeresadkaAfterSitID = setNeedPeresadkaAfterSit;
  InitSitDataForControl(Control::SetParentData::Def(&setControl, setSit, CarExitType::Def));
  InitExitType();
}

void PlayerEnterTo::InitSitDataForControl(const Control::SetParentData& data) {
  const Control& car = *data.control;
  sitID = data.sitID.isValid() ? data.sitID : DriversSeat(car);
  sit_data = FindSeat(car, sitID);
  Control::SeatingChanged();
  if (!sit_data) {
    LogError("Fail to find sit_data, sitID: {}_{} car {}", sitID.isLeft ? 'L' : 'R', sitID.zIndex, car.Name());
    enter_to_control = nullptr;
    needPeresadkaAfterSitID = {};
    return;
  }
  enter_to_control = data.control;
  hook_is_traktor = car.Name().find("Traktor") != std::string::npos;
  enter_pos_in_vehice = sit_data->GetZopaPos() - EntryOffset();
  need_move2point = true;
  start_time = nTime::GameThisFrame;
  path_time_ = 0;
  SetExitType(data.ExitType);
}

void PlayerEnterTo::InitExitType() {
  const Ref<Control> occupant = sit_data ? sit_data->who_sit_here() : nullptr;
  if (!occupant) return SetExitType(CarExitType::Def);
  if (occupant->isDead()) return SetExitType(CarExitType::Dead);
  const float draw = mRandom::Range01();
  SetExitType(draw < 0.3f   ? CarExitType::OutOfCar_UnderHands
              : draw < 0.6f ? CarExitType::OutOfCar_ExitAndGo
                            : CarExitType::OutOfCar_Kik);
}

void PlayerEnterTo::SetExitType(CarExitType value) {
  if (value == _exitType) return;
  if (NetManager::isLogType(NetManager::mLogType::Info) && !NetManager::isSingleMode()) {
    LogInfo("{} SetExitType: {}    ---  was {}", Name(), EnumName(value), EnumName(_exitType));
  }
  _exitType = value;
  ShowExitTypeInAnimator();
}

void PlayerEnterTo::ShowExitTypeInAnimator() {
  if (player->AnimatorActive()) player->animator->SetFloat(car_exit_type_ID, static_cast<float>(_exitType));
}

int PlayerEnterTo::MinusOneIfRightSit() const { return sit_data && !sit_data->sitID.isLeft ? -1 : 1; }

/// From the entry point to the seat, in the car's frame. The clips of getting in start from there, for somebody of the
/// skeleton's own height: a shorter one starts nearer the seat. The height stays the seat's, and the shorter legs are
/// made up for while he stands (`UpPosRot`).
Vec3 PlayerEnterTo::EntryOffset(bool left_seat) const {
  const float scale = player->tr_view->LocalScale().y;
  return {0.82f * scale * (left_seat ? 1 : -1), kClipSeatHeight, 0.68f * scale};
}

bool PlayerEnterTo::CanGetInBy(const Control& car, SitID id) const {
  const Ref<Sitdown> seat = FindSeat(car, id);
  if (!seat) return false;
  const Vec3 entry = car.locaToGlobal(seat->GetZopaPos() - EntryOffset(id.isLeft));
  // Room for his body beside the open door: in a narrower gap he would squeeze in and never reach the point.
  const float elbow_room = 2 * player->physics->capsule.DefRad;
  const Vec3 hips = entry.WithY(car.body_collider->WorldBounds().min.y + PlayerControl::kHipsHeight);
  return PlayerInCar::HasRoomAt(car, hips, elbow_room);
}

Vec3 PlayerEnterTo::EntryPoint() const { return enter_to_control->locaToGlobal(enter_pos_in_vehice); }

void PlayerEnterTo::UpEnterTo() {
  if (!enter_to_control || player->InCar->carState() == CarState::CarStartEnter) return;
  if (isNeedIgnore()) return ResetInterTo();
  if (UpMove2Point() && player->player_ik->door_ik->state == PlayerDoorIK::State::Unused && enter_to_control) {
    RequestSeat();
  }
}

bool PlayerEnterTo::isNeedIgnore() const {
  constexpr float kGraceTime = 500, kFirmPush = 0.6f;
  // The car may have gone back to its pool meanwhile.
  if (player->ragdoll->isRagdolled() || !enter_to_control->IsActiveAndEnabled()) return true;
  if (GroundDistance(player->body_pos, enter_to_control->body_pos) > kLetGoDistance) return true;
  if (!player->input || nTime::GameThisFrame - start_time < kGraceTime) return false;
  const InputBut& buttons = *player->input->buts;
  return Max(std::abs(buttons.GetHorizontal()), -buttons.GetVertical()) >= kFirmPush;
}

bool PlayerEnterTo::UpMove2Point() {
  if (!need_move2point) {
    GlideToEntryPoint();
    return true;
  }
  const float distance = GroundDistance(player->body_pos, EntryPoint());
  if (distance >= (hook_is_traktor ? 0.8f : 0.4f)) {
    WalkOn(distance);
    return false;
  }
  if (enter_to_control->isLocked) {
    ResetInterTo();
    CarLockedUI::Show();
    return false;
  }
  ResetUpValue();
  GlideToEntryPoint();
  if (!isFreeAndCanEnter()) return false;
  need_move2point = false;
  return true;
}

void PlayerEnterTo::WalkOn(float distance_left) {
  constexpr float kPathLifetime = 500, kCornerReach = 0.5f;
  constexpr float kJog = 10, kStroll = 5, kSlowDownDistance = 1.5f;
  // Shut off from the door, by a wall round the car or a hedge longer than he may go round, he does not run on against
  // it: the walk ends, as when the player steers away.
  if ((path_time_ == 0 || nTime::GameThisFrame - path_time_ >= kPathLifetime) && !UpdatePath()) return ResetInterTo();
  // In order: the nearest corner may well be the last one, on the other side of the car.
  while (!_corners.empty() && GroundDistance(_corners.front(), player->body_pos) < kCornerReach) {
    _corners.erase(_corners.begin());
  }
  player->SetCamDirByWorldPoint(_corners.empty() ? EntryPoint() : _corners.front());
  _lastSetUpValue = distance_left > kSlowDownDistance ? kJog : kStroll;
  if (player->input) player->input->buts->SetMoveSpeed(_lastSetUpValue);
}

bool PlayerEnterTo::UpdatePath() {
  // The way's last corner is the point of the mesh nearest the door; one that stops short of that came up against
  // something that it could not get round.
  constexpr float kShortOfTheDoor = 1;
  path_time_ = nTime::GameThisFrame;
  _corners.clear();
  const Ref<NavMeshManager> navigation = NavMeshManager::Instance();
  if (!navigation) return true;
  Guarded("The path to a car", [&] {
    // All that he may walk over while the car holds him.
    navigation->CreateNavMesh(enter_to_control->body_pos, Object(), kLetGoDistance);
    _corners = navigation->FindPath(player->body_pos, EntryPoint());
  });
  // Without a way at all, as on ground that the mesh does not cover, he heads straight for the door.
  if (_corners.empty()) return true;
  const Vec3 car = enter_to_control->body_pos;
  return GroundDistance(_corners.back(), EntryPoint()) < kShortOfTheDoor &&
         std::ranges::all_of(_corners, [&](Vec3 corner) { return GroundDistance(corner, car) <= kLetGoDistance; });
}

void PlayerEnterTo::GlideToEntryPoint() {
  constexpr float kShare = 0.1f;
  diffWhenSitPos = EntryPoint() - player->body_pos;
  player->body_rot = Slerp(player->body_rot, enter_to_control->body_rot, kShare);
  // He stays on the ground: beside a high seat the entry point is in the air, and the clip makes up the rest.
  player->body_pos += diffWhenSitPos.WithY(0) * kShare;
}

void PlayerEnterTo::ResetUpValue() {
  if (std::exchange(_lastSetUpValue, 0) == 0 || !player->input) return;
  player->input->buts->SetValExternal(InputBut::But::Human_Up, 0);
}

bool PlayerEnterTo::isFreeAndCanEnter() {
  if (const Ref<CarDoor> door = sit_data->nearDoor; door && !door->isOpened()) {
    PlayerDoorIK& hand = *player->player_ik->door_ik;
    if (hand.state != PlayerDoorIK::State::Unused) return false;
    if (player->net_control && player->net_control->hasAuthority()) {
      player->net_control->syncPlayer->CallCmd_OpenOrCloseDoor(enter_to_control->net_control->Object(), sitID,
                                                               CarExitType::Def, true);
    }
    hand.SetOpenDoor(door, true);
    return false;
  }
  const Ref<PlayerControl> occupant = sit_data->who_sit_here().As<PlayerControl>();
  if (!occupant) {
    SetExitType(CarExitType::Def);  // Whoever was to be pulled out has gone.
    return true;
  }
  if (!NetManager::isSingleMode() || occupant->InCar->carState() != CarState::InCar) return false;
  occupant->ExitFromParent();
  occupant->enterTo->SetExitType(_exitType);
  return _exitType != CarExitType::Def;
}

void PlayerEnterTo::RequestSeat() {
  Analitics::SendEvent("EnterCar", "name", enter_to_control->Name());
  auto data = Control::SetParentData::Def(enter_to_control, sitID, _exitType);
  data.needAnimEnter = MinusOneIfRightSit();
  const SitID seat_after = needPeresadkaAfterSitID;
  ResetInterTo(_exitType);
  needPeresadkaAfterSitID = seat_after;
  if (player->net_control) {
    player->net_control->Send2Server_TrySetParent(data);
  } else {
    player->SetParentControlV(data);
  }
  WeaponeSelectItem::canUseCanDelivery = false;
}

void PlayerEnterTo::ResetInterTo(CarExitType exitType) {
  enter_to_control = nullptr;
  enter_to_control_time = start_time = 0;
  need_move2point = needExitAfterSwithSit = false;
  if (player->InCar->carState() == CarState::CarStartEnter) player->InCar->SetCarState(CarState::None);
  sitID = needPeresadkaAfterSitID = {};
  sit_data = nullptr;
  Control::SeatingChanged();
  SetExitType(exitType);
  ShowExitTypeInAnimator();
  ResetUpValue();
  _corners.clear();
  if (std::exchange(path_time_, 0) == 0) return;
  if (const Ref<NavMeshManager> navigation = NavMeshManager::Instance()) navigation->ClearNavMesh(Object());
}

bool PlayerEnterTo::TrySetParentByThisData(Control::SetParentData& data) const {
  if (!data.control) return true;
  const Control& car = *data.control;
  if (!car.ToCar() || (car.net_control && car.net_control->isLocked)) return false;
  const Ref<Sitdown> seat = FindSeat(car, data.sitID);
  if (!seat || seat->who_sit_here()) data.sitID = AnyFreeSeat(car);
  return data.sitID.isValid();
}

}  // namespace kestro
