#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/BoundEvent.h"

namespace kestro {

/// The program cannot start. The message is one line that tells the player what to do.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestro

/// This run of the program: its command line, its end, and what the operating system tells it.
namespace kestro::process {

/// Without the program's name.
const std::vector<std::string>& Arguments();
void SetArguments(std::vector<std::string> arguments);
bool HasArgument(std::string_view argument);

/// The main loop ends after this frame, and everything is destroyed in order. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();
void CancelQuit();

/// Components hear of a change through `WhenFocusChanged`.
void SetFocus(bool focused);
/// Raised when the system is running out of memory.
BoundEvent<>& LowMemoryEvent();

/// Hands back the resident pages of each library's code that is mapped at `least_bytes` or more and has never been
/// written, so that a large library which ran once, such as a compiler that the graphics driver loads, stops counting
/// against the process. Its pages stay in the system's file cache and are read back from there when it runs again.
/// Returns how many bytes were handed back.
size_t HandBackLibraryCode(size_t least_bytes);

/// Shows an http or https address in the player's browser. Any other is refused and logged.
bool OpenAddress(std::string_view address);
/// Takes the browser's place; an empty function restores it.
void SetAddressOpener(std::function<void(std::string_view)> opener);

}  // namespace kestro::process
