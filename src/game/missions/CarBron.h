#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The shield that a race's pickup puts around a car.
// TODO(races): the shield.
class CarBron : public Component {
 public:
  float time_create = 0;  ///< When it came up (game ms); 0 while it is down.

  void SetVisible(bool /*visible*/) {}
};

}  // namespace kestro
