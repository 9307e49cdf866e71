/*
 * Supplies the rifle's values to `Firearm` and adds a late step that lays it across the hands.
 */
#pragma once

#include "game/weapons/held/Firearm.h"

namespace kestro {

/// The rifle, which lies across both hands.
class PlayerWeaponeAk47 : public Firearm {
 public:
  // `LeftAndRight` leaves `needMoveHandsDown` false, so the arms stay raised between shots.
  PlayerWeaponeAk47()
      : Firearm({.shown_by = "Ak47",
                 .model = &PlayerGlobalData::Weapones::Ak47,
                 .hands = HandsUseType::LeftAndRight,
                 .clip = 32,
                 .reserve = 160,
                 .bullet_speed = 715,
                 .bullet_mass = 10,
                 .spread = 1.5f}) {}

  void AfterFrameStep() override;
};

}  // namespace kestro
