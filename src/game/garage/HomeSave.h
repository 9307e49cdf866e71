#pragma once

namespace kestro {

/// What the player has left at home.
// TODO(garage): saving and restoring it.
class HomeSave {
 public:
  static void LoadAll() {}
};

}  // namespace kestro
