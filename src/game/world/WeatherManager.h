#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Chooses the weather.
// TODO(world): the weather itself.
class WeatherManager : public Component {
 public:
  static void CheckFlareEnabled() {}
  static void InitBundles() {}
  static inline Ref<WeatherManager> me;
  void UpdateSwitchByTime() {}
};

}  // namespace kestro
