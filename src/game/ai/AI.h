#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class AI_Human_Traffic;

class Control;

// TODO(traffic): the hub.
class AI : public Component {
 public:
  bool isAiRacing() const { return false; }
  void CurrentChanged(Control* /*wasControl*/) {}
  void InitAiHumanTraffic() {}
  Ref<AI_Human_Traffic> GetAiHumanTraffic() const { return {}; }
};

}  // namespace kestro
