#pragma once

#include "game/ui/widgets/MenuButton.h"

namespace kestro {

// TODO(menus): the button.
class MenuButtonEvent : public MenuButton {};

}  // namespace kestro
