#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

// TODO(weapons): the bare hands.
class PlayerWeaponeHand : public Weapone {};

}  // namespace kestro
