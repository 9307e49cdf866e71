#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

// TODO(weapons): the weapon.
class PlayerWeaponeUzi : public Weapone {};

}  // namespace kestro
