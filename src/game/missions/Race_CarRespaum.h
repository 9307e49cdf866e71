#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class CarControl;

/// Puts a racing car back on the track.
// TODO(races): the respawn.
class Race_CarRespaum : public Component {
 public:
  static void RespaumIfNeed(CarControl& /*car*/) {}
};

}  // namespace kestro
