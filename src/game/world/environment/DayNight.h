#pragma once

#include "engine/scene/Component.h"

namespace kestro {

// TODO(weather): the night lights, and the switch between day and night.
class DayNight : public Component {
 public:
  static inline bool isNowDay = true;
};

}  // namespace kestro
