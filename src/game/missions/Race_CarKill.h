#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Brings a car that was wrecked in a race back.
// TODO(races): the wreck sequence.
class Race_CarKill : public Component {
 public:
  void DestroySelf() {}
};

}  // namespace kestro
