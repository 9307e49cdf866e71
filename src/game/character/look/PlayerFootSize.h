#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Tells the character how thick the soles of this model are.
class PlayerFootSize : public Component {
 public:
  float sizeSm = 0;  ///< cm.

  void WhenEnabled() override;
};

}  // namespace kestro
