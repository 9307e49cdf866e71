#pragma once

namespace kestro {

/// One of the touch controls.
// TODO(touch): the controls.
class TouchItem {
 public:
  static void Init() {}
};

}  // namespace kestro
