#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

/// A car's nitro.
// TODO(car weapons): the nitro; until then no car has one.
class WeaponeAzot1 : public Weapone {
 public:
  void FireAzotPressed() {}
};

}  // namespace kestro
