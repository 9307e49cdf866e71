#pragma once

#include <string_view>

namespace kestro {

/// A gun in the shop.
// TODO(garage): the shop's tile.
class GunShop_Item {
 public:
  /// Hands the local player a full weapon of this name and selects it; false without a character.
  static bool Take(std::string_view fileName);
};

}  // namespace kestro
