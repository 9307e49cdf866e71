#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

// TODO(weapons): the weapon.
class PlayerWeaponeGun : public Weapone {};

}  // namespace kestro
