#pragma once

#include "engine/scene/Ref.h"

namespace kestro {

class Control;
class PlayerControl;

/// The button that locks a car.
// TODO(touch): the button on the screen.
class TouchBut_LockUnlock {
 public:
  /// The car within reach that the player may lock or unlock.
  static Ref<Control> CanLockCar(const PlayerControl& player);
};

}  // namespace kestro
