/*
 * Derives a door's side and its two grips from the hinges of the `CarDetail` beside it, and tells
 * whether the way through is clear.
 */
#include "game/vehicles/damage/CarDoor.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/damage/CarDetail.h"

namespace kestro {

void CarDoor::Init() {
  constexpr float kGripInset = 0.2f;
  detail = Object().Get<CarDetail>();
  if (!detail) return;
  const Vec3 middle = (detail->first.pos + detail->second.pos) / 2;
  is_left = middle.x <= 0.1f;
  handle_pos = detail->second.pos;
  // The closing grip lies 0.2 m towards the car's middle: a door at x = -0.9 gets it at -0.7.
  handle_close_pos = middle + Vec3{is_left ? kGripInset : -kGripInset, 0, 0};
}

bool CarDoor::isOpened() const {
  constexpr float kOpen = 48;  // A little short of where a hand stops.
  // A door that has no detail or has fallen off counts as open.
  return !detail || !detail->isOnCar || detail->CountFixed() == 0 || std::abs(detail->GetYaw()) >= kOpen;
}

Vec3 CarDoor::GetHandlePos() const { return Object().PointToWorld(handle_pos); }
Vec3 CarDoor::GetHandleClose() const { return Object().PointToWorld(handle_close_pos); }

}  // namespace kestro
