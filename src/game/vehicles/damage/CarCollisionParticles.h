#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Marks a car's holder of collision effects. The sparks of a crash come from `CarSoundCollision`.
class CarCollisionParticles : public Component {};

}  // namespace kestro
