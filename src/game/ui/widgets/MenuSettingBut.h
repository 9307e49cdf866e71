#pragma once

#include "game/ui/widgets/MenuButton.h"

namespace kestro {

// TODO(menus): the key binding.
class MenuSettingBut : public MenuButton {
 public:
  static inline Ref<MenuSettingBut> waitBut;
};

}  // namespace kestro
