#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Control;

// TODO(traffic): the hub.
class AI : public Component {
 public:
  bool isAiRacing() const { return false; }
  void CurrentChanged(Control* /*wasControl*/) {}
};

}  // namespace kestro
