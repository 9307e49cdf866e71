#pragma once

#include "engine/math/Quat.h"

namespace kestro {

/// Shrinks values for the wire.
// TODO(online): positions, Euler bytes and half floats.
class NetCompress {
 public:
  /// A rotation in 32 bits: which component is the largest, and the other three in ten bits each.
  struct Rotation {
    static constexpr float Minimum = -0.70710653f, Maximum = 0.70710653f;
    static constexpr uint32_t Identity = 0xE0080200;

    static uint32_t Compress(Quat rotation);
    static Quat Decompress(uint32_t word);
  };
};

}  // namespace kestro
