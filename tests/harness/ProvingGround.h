#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "game/actors/input/InputControl.h"
#include "harness/GameDriver.h"

namespace kestro {

class CarControl;

/// Boots the game's managers on flat asphalt at height 0, without the city.
BootOptions ProvingGround();
/// A car that faces +z, with a driver whose buttons (`GetHandleInput()->buts`) only the caller presses. The camera
/// follows a user; a bot's car is usually far from it, and so gets its full physics only every few steps.
CarControl& SpawnDrivenCar(std::string_view name, Vec3 position, InputControl::Type type = InputControl::Type::User);

}  // namespace kestro
