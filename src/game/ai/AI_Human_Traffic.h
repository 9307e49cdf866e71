#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class InputControl;

/// A pedestrian's mind.
// TODO(traffic): the pedestrian.
class AI_Human_Traffic : public Component {
 public:
  void SetJustStay(bool /*set*/) {}
  bool isPlyaerFixedRot() const { return false; }
  void StartFight(InputControl& /*opponent*/) {}
};

}  // namespace kestro
