#pragma once

namespace kestro {

class InputControl;

// TODO(hud): the wheel.
class UI_SitSelect {
 public:
  static void SetVisible(bool /*visible*/, InputControl*) {}
};

}  // namespace kestro
