#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The HUD's hints during a parking task.
// TODO(missions): the panel.
class ParkingMessage : public Component {
 public:
  void Show(std::string_view /*key*/) {}
};

}  // namespace kestro
