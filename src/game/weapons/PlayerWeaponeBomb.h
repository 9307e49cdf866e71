#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

// TODO(weapons): the weapon.
class PlayerWeaponeBomb : public Weapone {};

}  // namespace kestro
