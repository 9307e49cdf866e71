#pragma once

#include <cstdint>

namespace kestro {

/// Names a seat of a car; also known as `Sitdown::SitID`.
struct SitID {
  bool isLeft = false;
  uint8_t zIndex = 0;  ///< The row, from 1 at the front; 0 means no seat.

  bool isValid() const { return zIndex != 0; }
  void Reset() { *this = {}; }
  bool operator==(const SitID&) const = default;
};

}  // namespace kestro
