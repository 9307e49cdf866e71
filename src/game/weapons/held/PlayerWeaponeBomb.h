#pragma once

#include "game/weapons/held/PlayerWeaponeBase.h"

namespace kestro {

/// The remote bomb in a character's hand.
// TODO(bombs): throwing it; until then nobody can get one.
class PlayerWeaponeBomb : public PlayerWeaponeBase {
 public:
  PlayerWeaponeBomb() : PlayerWeaponeBase("Bomb") {}
};

}  // namespace kestro
