#pragma once

namespace kestro {

/// How a character leaves a car; also known as `PlayerEnterTo::CarExitType`.
enum class CarExitType { Def, Dead, CarExit_Jump, OutOfCar_ExitAndGo, OutOfCar_UnderHands, OutOfCar_Kik };

}  // namespace kestro
