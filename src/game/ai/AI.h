#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class AI_Human_Traffic;
class AI_Race;
class Control;

// TODO(traffic): the hub.
class AI : public Component {
 public:
  bool isAiRacing() const { return false; }
  Ref<AI_Race> GetAiRacing() const { return {}; }
  void CurrentChanged(Control* /*wasControl*/) {}
  void InitAiHumanTraffic() {}
  Ref<AI_Human_Traffic> GetAiHumanTraffic() const { return {}; }
};

}  // namespace kestro
