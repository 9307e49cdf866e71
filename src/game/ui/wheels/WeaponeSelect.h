#pragma once

namespace kestro {

class InputControl;

// TODO(hud): the wheel.
class WeaponeSelect {
 public:
  static inline bool isStartSelect = false;

  static void SetVisible(bool /*visible*/, InputControl*) {}
};

}  // namespace kestro
