#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRO_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KESTRO_LEAK_CHECKED 1
#endif

#ifdef KESTRO_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace kestro {

/// Looks for leaked memory now, when the tests are done but before the process exits, and fails it if any is found.
/// At exit, the graphics driver's threads are winding down, and stopping them to scan their stacks can crash the
/// checker itself; once it has run here, it does not run again at exit.
inline void CheckForLeaksNow() {
#ifdef KESTRO_LEAK_CHECKED
  __lsan_do_leak_check();
#endif
}

}  // namespace kestro
