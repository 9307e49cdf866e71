#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The main and pause menu.
// TODO(menus): the menu itself.
class MenuEsc : public Component {
 public:
  static inline Ref<MenuEsc> me;  ///< Set while it is open.
};

}  // namespace kestro
