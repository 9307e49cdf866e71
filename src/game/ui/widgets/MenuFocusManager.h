#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;

// TODO(menus): the focus.
class MenuFocusManager : public Component {
 public:
  Ref<MenuButton> curActive;
};

}  // namespace kestro
