#pragma once

namespace kestro {

class InputControl;

/// A placed remote bomb.
// TODO(bombs): the bombs.
class Bomb {
 public:
  /// Sets off those that a controller has placed.
  static void Activate(InputControl& /*input*/) {}
};

}  // namespace kestro
