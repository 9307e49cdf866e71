#pragma once

namespace kestro {

// TODO(menus): the balance.
class Money {
 public:
  static void Set(int value);
};

}  // namespace kestro
