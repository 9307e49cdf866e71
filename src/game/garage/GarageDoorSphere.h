#pragma once

namespace kestro {

/// The marker in front of a garage.
// TODO(garage): the marker itself.
class GarageDoorSphere {
 public:
  static void OnlineOfflineWasChanget() {}
  static void CheckCanPutCarInGarageG() {}
};

}  // namespace kestro
