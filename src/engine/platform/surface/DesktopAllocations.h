#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace kestro {

/// In a build that checks for leaks, what the desktop's libraries allocate on this thread while one of these lives is
/// not reported at exit: the video library keeps a message bus connection for good, and the OpenGL driver, unloaded
/// when the display closes, takes the only pointers to its own allocations with it. Only calls into those libraries
/// belong in the scope.
class DesktopAllocations {
 public:
  DesktopAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
  }
  ~DesktopAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  DesktopAllocations(const DesktopAllocations&) = delete;
  DesktopAllocations& operator=(const DesktopAllocations&) = delete;
};

}  // namespace kestro
