/*
 * Hands one set of figures to the Firearm constructor and adds no state or behaviour of its own; a
 * right-handed weapon with 12 in the clip.
 */
#pragma once

#include "game/weapons/held/Firearm.h"

namespace kestro {

/// The pistol.
class PlayerWeaponeGun : public Firearm {
 public:
  PlayerWeaponeGun()
      : Firearm({.shown_by = "Gun",
                 .model = &PlayerGlobalData::Weapones::Gun,
                 .hands = HandsUseType::OnlyRight,
                 .clip = 12,
                 .reserve = 72,
                 .bullet_speed = 315,
                 .bullet_mass = 6,
                 .spread = 0.7f}) {}
};

}  // namespace kestro
