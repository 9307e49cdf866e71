#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The editor of the touch controls' layout.
// TODO(touch): the editor.
class TouchsEdit : public Component {
 public:
  static inline bool isOpen = false;
};

}  // namespace kestro
