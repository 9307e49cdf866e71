#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The HUD of a race.
// TODO(missions): the HUD itself.
class RaceUI : public Component {
 public:
  void UpShowGui() {}
};

}  // namespace kestro
