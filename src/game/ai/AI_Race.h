#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class AI_Trassa;
class Control;

/// Drives a bot's car in a race.
// TODO(races): the driver, and disarming or rearming a racer who changes cars.
class AI_Race : public Component {
 public:
  Ref<AI_Trassa> trassa;
  bool is_bot_collision_with_some_car = false;
  bool is_finish = false;
  bool can_auto_resp = false;

  void CurrentChanged(Control* /*wasControl*/) {}
};

}  // namespace kestro
