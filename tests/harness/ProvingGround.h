#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "harness/GameDriver.h"

namespace kestro {

class CarControl;

/// Boots the game's managers on flat ground at height 0, without the city.
BootOptions ProvingGround();
/// A car that faces +z, with a bot at the wheel who presses nothing; `GetHandleInput()->buts` are its buttons.
CarControl& SpawnDrivenCar(std::string_view name, Vec3 position);

}  // namespace kestro
