#pragma once

namespace kestro {

// TODO(menus): the colours.
class MenuStyle {
 public:
  void Init() {}
};

}  // namespace kestro
