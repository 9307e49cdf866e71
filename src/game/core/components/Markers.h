#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Marks a car as the player's own.
class UserCar : public Component {};

/// Marks an imported model whose axes have been put right.
class FixedFBX : public Component {};

}  // namespace kestro
