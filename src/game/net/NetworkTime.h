#pragma once

#include "game/core/time/nTime.h"

namespace kestro {

/// The server's clock, as this process knows it.
// TODO(online): a client's offset from it.
class NetworkTime {
 public:
  /// In ms.
  static int ServerTime() { return static_cast<int>(nTime::Ms()); }
};

}  // namespace kestro
