#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The checkout panel.
// TODO(garage): the panel.
class MenuBuy : public Component {
 public:
  static inline Ref<MenuBuy> me;
};

}  // namespace kestro
