#pragma once

#include <cstddef>

namespace kestro::dense {

/// A heap of its own for the state that a step walks through object by object: copied scene trees, what their
/// activation makes, and the physics states and the physics library's objects made for them. It lies on large pages,
/// so that a hundred cars' state costs the processor a few address translations rather than one for each of the
/// thousand ordinary pages that it would cover, scattered over the general heap. Within a `Scope`, every allocation of
/// up to 16 KB on this thread comes from here; what lies here goes back here whichever thread frees it. Builds with a
/// memory checker leave it off, so that the checker sees every block.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

/// Whether a `Scope` is open on this thread.
bool InScope();
/// A block of `size` bytes, aligned to 16, or null when the heap is off, full, or the block too large for it.
void* Allocate(size_t size);
bool Owns(const void* block);
void Free(void* block);

struct Usage {
  size_t reserved = 0;  ///< Bytes of address space set aside.
  size_t carved = 0;    ///< Bytes of the reserve ever given to blocks: what of it is memory.
  size_t in_use = 0;    ///< Bytes in the blocks held now.
};
Usage CurrentUsage();

}  // namespace kestro::dense
