#pragma once

namespace kestro {

/// How a character leaves a car. For one who pulls somebody out, how that somebody leaves.
enum class CarExitType {
  Def,                  ///< Steps out and closes the door.
  Dead,                 ///< Slumps out.
  CarExit_Jump,         ///< Dives out of a fast or wrecked car.
  OutOfCar_ExitAndGo,   ///< Is ordered out.
  OutOfCar_UnderHands,  ///< Is dragged out.
  OutOfCar_Kik,         ///< Is kicked out.
};

}  // namespace kestro
