#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A place on a car where a weapon can be mounted.
// TODO(car weapons): the mounts; until then no car has one.
struct WeaponeSetup : Component {
  bool IsNitro() const { return false; }
  void Create() {}
};

}  // namespace kestro
