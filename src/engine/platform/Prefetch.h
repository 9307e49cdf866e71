#pragma once

#include <cstdint>

namespace kestro {

/// Asks the processor for every cache line from `begin` up to `end`, ahead of writing there. A step that goes through
/// many small objects one after another would otherwise wait for each of them in turn; asked for together, their loads
/// overlap. It changes nothing but the time.
inline void Prefetch(const void* begin, const void* end) {
  constexpr uintptr_t kLine = 64;
  const auto first = reinterpret_cast<uintptr_t>(begin) & ~(kLine - 1);
  for (uintptr_t line = first; line < reinterpret_cast<uintptr_t>(end); line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
  }
}

template <class T>
void Prefetch(const T& object) {
  Prefetch(&object, &object + 1);
}

}  // namespace kestro
