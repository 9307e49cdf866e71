#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

/// A car's mine layer.
// TODO(car weapons): the mine layer; until then no car has one.
class WeaponeMine1 : public Weapone {};

}  // namespace kestro
