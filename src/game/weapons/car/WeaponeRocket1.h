#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

/// A car's rocket launcher.
// TODO(car weapons): the launcher; until then no car has one.
class WeaponeRocket1 : public Weapone {};

}  // namespace kestro
