/*
 * Prepares a seat from the car's layout and tells who sits in it. `Init` stores the car and
 * derives the side, the nearest door and the limb markers; `InitZIndex` then compares sides, so
 * every seat must have been through `Init` before. The occupant is not stored but looked up among
 * the car's child controls on each call.
 */
#include "game/vehicles/seats/Sitdown.h"

#include "game/actors/Control.h"
#include "game/character/ik/FootsPos.h"
#include "game/character/ik/HandPos.h"
#include "game/vehicles/damage/CarDoor.h"

namespace kestro {
namespace {

template <class Marker>
Ref<Marker> FindMarker(const SceneObject& seat, typename Marker::Type type) {
  for (const Ref<Marker>& marker : seat.GetAllBelow<Marker>()) {
    if (marker->type == type) return marker;
  }
  return {};
}

}  // namespace

Ref<Control> Sitdown::who_sit_here() const {
  for (const Ref<Control>& occupant : control->child_controls) {
    if (occupant && occupant->isUseThisSit(this)) return occupant;
  }
  return {};
}

bool Sitdown::IsGoodSide(PlayerEnterTo::Side side) const {
  using enum PlayerEnterTo::Side;
  // Only the opposite side is turned down.
  return !who_sit_here() && side != (sitID.isLeft ? Right : Left);
}

Vec3 Sitdown::GetPosToIK() const { return Object().PointToWorld(offset); }
Vec3 Sitdown::GetZopaPos() const { return Object().LocalPosition(); }

void Sitdown::Init(Control& car, std::span<const Ref<CarDoor>> doors) {
  control = car;
  // The margin counts a seat in the middle as a left one.
  sitID.isLeft = GetZopaPos().x <= 0.1f;

  nearDoor = nullptr;
  // Shrinks to the nearest handle so far; at equal distance the earlier door stays.
  float reach = 1;
  for (const Ref<CarDoor>& door : doors) {
    door->Init();
    const float distance = DistanceBetween(Object().Position(), door->GetHandlePos());
    if (distance >= reach) continue;
    reach = distance;
    nearDoor = door;
  }
  if (!nearDoor) LogWarning("Not found CarDoor for sit: {}", Name());

  hand_left = FindMarker<HandPos>(Object(), HandPos::Type::Left);
  hand_right = FindMarker<HandPos>(Object(), HandPos::Type::Right);
  foot_left = FindMarker<FootsPos>(Object(), FootsPos::Type::Left);
  foot_right = FindMarker<FootsPos>(Object(), FootsPos::Type::Right);
  foot_midle = FindMarker<FootsPos>(Object(), FootsPos::Type::Middle);
}

void Sitdown::InitZIndex(const Control& car) {
  sitID.zIndex = 1;
  for (const Ref<Sitdown>& other : car.sitdowns) {
    // Only seats further forward on the same side count, so the strict comparison also leaves out
    // the seat itself. A left seat with one before it becomes `Sit_L_2`.
    if (other->sitID.isLeft != sitID.isLeft || other->GetZopaPos().z <= GetZopaPos().z) continue;
    ++sitID.zIndex;
    const int place = other->Object().SiblingIndex();
    Object().SetSiblingIndex(Object().SiblingIndex() < place ? place : place + 1);
  }
  Object().SetName(Format("Sit_{}_{}", sitID.isLeft ? 'L' : 'R', static_cast<int>(sitID.zIndex)));
}

}  // namespace kestro
