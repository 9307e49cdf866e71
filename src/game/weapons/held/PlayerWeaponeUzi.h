/*
 * Hands one set of figures to the Firearm constructor and adds no state or behaviour of its own; a
 * right-handed weapon with 25 in the clip.
 */
#pragma once

#include "game/weapons/held/Firearm.h"

namespace kestro {

/// The sub-machine gun.
class PlayerWeaponeUzi : public Firearm {
 public:
  PlayerWeaponeUzi()
      : Firearm({.shown_by = "Uzi",
                 .model = &PlayerGlobalData::Weapones::Uzi,
                 .hands = HandsUseType::OnlyRight,
                 .clip = 25,
                 .reserve = 125,
                 .bullet_speed = 400,
                 .bullet_mass = 5,
                 .spread = 1}) {}
};

}  // namespace kestro
