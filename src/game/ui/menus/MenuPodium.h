#pragma once

#include "engine/scene/Component.h"

namespace kestro {

// TODO(menus): the podium.
class MenuPodium : public Component {
 public:
  static inline Ref<MenuPodium> me;
};

}  // namespace kestro
