#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Drives a bot's car in a race.
// TODO(races): the driver.
class AI_Race : public Component {
 public:
  bool is_bot_collision_with_some_car = false;
  bool is_finish = false;
  bool can_auto_resp = false;
};

}  // namespace kestro
