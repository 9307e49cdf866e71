#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// One item of the weapon wheel.
// TODO(hud): the item.
class WeaponeSelectItem : public Component {
 public:
  static inline bool canUseCanDelivery = false;
};

}  // namespace kestro
