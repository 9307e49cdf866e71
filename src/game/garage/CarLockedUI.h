#pragma once

namespace kestro {

/// The offer to unlock other people's cars.
// TODO(garage): the offer; until then nobody has taken it.
class CarLockedUI {
 public:
  static bool isAnyCarUnlocked() { return false; }
  static void Show() {}
};

}  // namespace kestro
