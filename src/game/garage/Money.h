#pragma once

namespace kestro {

// TODO(menus): the balance.
class Money {
 public:
  static void Set(int value);
  static int GetCountForMenuEsc() { return 0; }
  static void Add(int /*value*/, const char* /*reason*/, bool /*showPopup*/) {}
};

}  // namespace kestro
