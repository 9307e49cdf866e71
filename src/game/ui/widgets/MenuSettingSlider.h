#pragma once

#include "game/ui/widgets/MenuButton.h"

namespace kestro {

/// Edits a number.
// TODO(widgets): the slider itself.
class MenuSettingSlider : public MenuButton {
 public:
  float min = 0, max = 100;
  bool isPrecents = false;
};

}  // namespace kestro
