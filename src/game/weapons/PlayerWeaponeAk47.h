#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

// TODO(weapons): the weapon.
class PlayerWeaponeAk47 : public Weapone {};

}  // namespace kestro
