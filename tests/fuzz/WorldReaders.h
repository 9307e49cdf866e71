#pragma once

#include <cstddef>
#include <cstdint>

namespace kestro {

/// The first byte of a fuzz input.
enum class WorldReader : uint8_t { kMap, kCell, kDependencyList, kDecal, kWayPoints, kCount };

}  // namespace kestro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
