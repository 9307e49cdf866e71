#pragma once

namespace kestro {

/// A place in the world where a car stands for sale.
// TODO(garage): the sale itself.
class CarSellArea {
 public:
  static void OnlineOfflineWasChanget() {}
};

}  // namespace kestro
