#pragma once

namespace kestro {

// TODO(menus): the balance.
class Diamonds {
 public:
  static void Set(int value);
};

}  // namespace kestro
