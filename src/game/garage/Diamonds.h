#pragma once

namespace kestro {

// TODO(menus): the balance.
class Diamonds {
 public:
  static void Set(int value);
  static int GetCountForMenuEsc() { return 0; }
  static bool MinusIfHave(int /*value*/, const char* /*reason*/, bool /*react*/) { return false; }
};

}  // namespace kestro
