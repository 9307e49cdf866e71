#pragma once

#include <cstdint>
#include <span>
#include "game/character/ik/TargetIK.h"

namespace kestro {

class CarDoor;
class Control;
class FootsPos;
class HandPos;
class SteeringWheel;

/// The side of a car from which a character comes.
enum class SeatSide { Left, Right, Middle };

/// A seat, about 0.54 m above the ground. The car's preparation finds its door, its steering wheel and its number.
class Sitdown : public TargetIK {
 public:
  /// Names a seat of a car, also across the network.
  struct SitID {
    bool isLeft = false;  ///< The centre line counts as left.
    uint8_t zIndex = 0;   ///< From 1, the foremost of its side; 0 is no seat.

    bool isValid() const { return zIndex != 0; }
    void Reset() { *this = {}; }
    bool operator==(const SitID&) const = default;
  };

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
  bool IsGoodSide(SeatSide side) const;
  Vec3 GetPosToIK() const override;
  /// In the car's frame.
  Vec3 GetZopaPos() const;

  /// The preparation: first this for every seat, then `InitZIndex` for every seat.
  void Init(Control& car, std::span<const Ref<CarDoor>> doors);
  void InitZIndex(const Control& car);
};

}  // namespace kestro
