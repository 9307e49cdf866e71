#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Orders and lays out the buttons below it.
// TODO(widgets): the group itself.
class MenuGroup : public Component {
 public:
  /// Has every button read its setting again.
  void InitAllButtons() {}
};

}  // namespace kestro
