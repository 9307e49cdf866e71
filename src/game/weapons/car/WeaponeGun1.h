#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

/// A car's machine gun.
// TODO(car weapons): the gun; until then no car has one.
class WeaponeGun1 : public Weapone {};

}  // namespace kestro
