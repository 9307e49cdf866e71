#pragma once

#include "engine/scene/BoundEvent.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

// TODO(menus): the button.
class MenuButtonEvent : public MenuButton {
 public:
  bool notHideBackGround = false;  ///< The panel shows without the focus too.
  BoundEvent<> OnClickEvent;
};

}  // namespace kestro
