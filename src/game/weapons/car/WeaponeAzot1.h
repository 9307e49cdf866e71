#pragma once

#include "game/weapons/Weapone.h"

namespace kestro {

class CarControl;

/// A car's nitro.
// TODO(car weapons): the nitro; until then no car has one.
class WeaponeAzot1 : public Weapone {
 public:
  static Ref<Weapone> FillNitro(CarControl& /*car*/, bool /*addOneStep*/) { return {}; }
  void FireAzotPressed() {}
};

}  // namespace kestro
