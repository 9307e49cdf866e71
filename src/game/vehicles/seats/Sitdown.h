#pragma once

#include <span>

#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/ik/TargetIK.h"

namespace kestro {

class CarDoor;
class FootsPos;
class HandPos;
class SteeringWheel;

/// A seat, about 0.54 m above the ground. The car's preparation finds its door, its steering wheel and its number.
class Sitdown : public TargetIK {
 public:
  using SitID = kestro::SitID;

  static constexpr Vec3 offset{0, 0.15f, 0};  ///< Of the hips, in the seat's frame.

  Ref<HandPos> hand_left, hand_right;
  Ref<FootsPos> foot_left, foot_right, foot_midle;
  Ref<CarDoor> nearDoor;  ///< Nothing when no latch is within a metre.
  Ref<Control> control;
  Ref<SteeringWheel> steering_wheel;  ///< Only a driver's seat has one.
  SitID sitID;

  /// Nothing for a free seat.
  Ref<Control> who_sit_here() const;
  /// Free, and on that side.
  bool IsGoodSide(PlayerEnterTo::Side side) const;
  Vec3 GetPosToIK() const override;
  /// In the car's frame.
  Vec3 GetZopaPos() const;

  /// The preparation: first this for every seat, then `InitZIndex` for every seat.
  void Init(Control& car, std::span<const Ref<CarDoor>> doors);
  void InitZIndex(const Control& car);
};

}  // namespace kestro
