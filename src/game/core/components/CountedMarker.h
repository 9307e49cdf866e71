#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A component that means something by being enabled anywhere. Each `Marker` class has a count of its own.
template <class Marker>
class CountedMarker : public Component {
 public:
  static inline int CountCreated = 0;  ///< How many are enabled.

  // The engine pairs these two, and disables a component before it destroys it.
  void WhenEnabled() override { ++CountCreated; }
  void WhenDisabled() override { --CountCreated; }
};

}  // namespace kestro
