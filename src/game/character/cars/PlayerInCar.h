#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/scene/Component.h"

namespace kestro {

class Control;
class PlayerControl;
struct Vec3;

/// How far a character is with getting into or out of a car. The animator follows it, and its clips' ends advance it.
class PlayerInCar : public Component {
 public:
  /// The values are those of the animator's parameter "Car".
  enum class CarState {
    None = 0,
    CarStartEnter = 10,
    InCar = 20,
    Peresadca = 30,  ///< Unused: a character stays `InCar` while changing seat.
    StartCarExit = 40,
    StartExit_Window = 50,
    OutOfCar = 60,  ///< Pulling the seat's occupant out.
  };

  static constexpr AnimatorKey car_id = "Car";
  static constexpr AnimatorKey id_InCarRight = "car_sit_right";
  static constexpr AnimatorKey id_car_sitting_low = "car_sitting_low";
  static constexpr AnimatorKey id_car_hands_up = "car_hands_up";

  Ref<PlayerControl> player;
  bool exit_when_seated = false;  ///< It was told to leave while it was still getting in.

  CarState carState() const { return _carState; }
  void SetCarState(CarState state);
  bool IsLeaving() const { return IsExit(_carState); }
  /// Both write to the animator.
  void SetCarState2SateMachine(bool forcedReset = false);
  void UpSittingState();

  /// Whether no wall, no ground and no other car lies between a car's middle and a body whose hips are at `hips`, and
  /// there is ground under it, unless the car itself stands on none, as when it floats. A car drawn up beside the door
  /// counts: out there, the body would be pushed up its side onto its roof. So does the edge of a quay: a door that
  /// opens over the water is as shut as one against a wall. `elbow_room` is how far beyond the hips it must be clear
  /// (m).
  static bool HasRoomAt(const Control& car, Vec3 hips, float elbow_room = 0.15f);

  /// Chooses how to leave, and begins to.
  void ExitFromParent();
  /// A car clip has ended that began in the state `wasState`.
  void EndAnimPlayerInCar(CarState wasState);

 private:
  static bool IsExit(CarState state) { return state == CarState::StartCarExit || state == CarState::StartExit_Window; }
  void FinishEntering();
  void FlyThroughWindow();
  void StepOut();

  CarState _carState = CarState::None;
};

}  // namespace kestro
