#pragma once

#include "game/character/ik/TargetIK.h"

namespace kestro {

class CarDetail;
class CarDoor;
class PlayerControl;

/// Swings a car's door open or shut, with the character's hand on its handle. Enabled only meanwhile.
class PlayerDoorIK : public TargetIK {
 public:
  enum class State { Unused, OpenDoor, CloseDoor };

  static constexpr float open_ange = 50;  ///< Where opening ends (degrees).

  State state = State::Unused;
  Ref<CarDetail> detail;  ///< The door's hinge.
  Ref<CarDoor> door;
  Ref<PlayerControl> player;

  void Init(PlayerControl& character);
  State GetCurState() const { return state; }
  /// Nothing happens without a door.
  void SetOpenDoor(CarDoor* setDoor, bool need_to_be_open);
  /// Pushes the door open from inside, with no hand on it.
  void NowExitFromCar(CarDoor* setDoor);
  /// Lets go of the door.
  void makeUnused();

  Vec3 GetPosToIK() const override;
  void PhysicsStep() override;
  void WhenDisabled() override { Forget(); }

 private:
  void LetGo();
  void Forget();
  bool HasFallenOff() const;
  bool CheckDistFail();
  float SwingStep() const;

  bool now_exist_from_car = false;
  bool use_handle_close = false;  ///< The hand takes the inner handle.
  float start_time = 0;           ///< Game time (ms).
};

}  // namespace kestro
