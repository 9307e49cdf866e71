#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Picks the targets of a car's weapons.
// TODO(races): the aiming.
class AI_Race_FireTo : public Component {};

}  // namespace kestro
