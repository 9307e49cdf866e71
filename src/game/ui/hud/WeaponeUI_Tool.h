#pragma once

namespace kestro {

// TODO(hud): the button.
class WeaponeUI_Tool {
 public:
  static bool isMouseIntersect(float /*x*/, float /*y*/) { return false; }
};

}  // namespace kestro
