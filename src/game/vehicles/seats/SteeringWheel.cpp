/*
 * Links a steering wheel to its car and to the seat beside it, then turns it a little in each
 * frame step until it matches the steering. Init leaves the component disabled without a car,
 * because FrameStep reads the car unchecked.
 */
#include "game/vehicles/seats/SteeringWheel.h"

#include "game/core/Radurido.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/math/nuBase.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {

void SteeringWheel::Init(Control& control) {
  car = control.ToCar();
  baseRot = Object().LocalRotation().Euler();
  SetEnabled(car != nullptr);

  Ref<Sitdown> nearest;
  float reach = 1;
  for (const Ref<Sitdown>& seat : control.sitdowns) {
    const float distance = DistanceBetween(seat->GetZopaPos(), Object().LocalPosition());
    // Reach shrinks to each accepted seat: with seats at 0.8 and then 0.5 the second wins, and a
    // tie goes to the later.
    if (distance > reach) continue;
    reach = distance;
    nearest = seat;
  }
  if (!nearest) return LogError("SteeringWhel not found near Sitdown pos: {} of {}", Name(), control.Name());
  nearest->steering_wheel = this;
}

void SteeringWheel::WhenCreated() {
  if (dataFrom) {
    data = CloneWithObject(*dataFrom, &Object());
    nHelp::ResetLocal(data->Object());
  } else if (Radurido::RealGame) {
    Object().SetActive(false);
  }
}

void SteeringWheel::FrameStep() {
  constexpr float kRatio = 1.5f;
  const float target = car->ph_car->ang * kRatio;
  // A steering angle of 20 asks for 30 here, and closer than 0.1 counts as arrived.
  if (std::abs(target - rot) < 0.1f) return;
  rot = nuBase::FloatStep(rot, target, 2, 0.15f);
  Object().SetLocalRotation(Quat::FromEuler(baseRot + Vec3{0, 0, rot}));
}

}  // namespace kestro
