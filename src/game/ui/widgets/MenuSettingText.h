#pragma once

#include "game/ui/widgets/MenuButton.h"

namespace kestro {

/// Steps through a list of choices.
// TODO(widgets): the widget itself.
class MenuSettingText : public MenuButton {
 public:
  std::vector<std::string> values;
};

}  // namespace kestro
