#pragma once

namespace kestro {

// TODO(streaming): the budget.
class Initializer {
 public:
  static void Reset() {}
};

}  // namespace kestro
