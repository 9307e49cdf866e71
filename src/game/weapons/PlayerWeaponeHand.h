#pragma once

#include "engine/animation/AnimatorKey.h"
#include "game/weapons/Weapone.h"

namespace kestro {

// TODO(weapons): the bare hands.
class PlayerWeaponeHand : public Weapone {
 public:
  static constexpr AnimatorKey Body_Hit_id = "hit_body";

  bool isDefWeapone() override { return true; }
};

}  // namespace kestro
