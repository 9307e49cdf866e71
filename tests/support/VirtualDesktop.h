#pragma once

#include <cstdlib>
#include <stdexcept>

#include "support/ChildProcess.h"

namespace kestro {

/// An X server of 800 x 600 pixels, on which this process and its children then open their windows.
class VirtualDesktop {
 public:
  VirtualDesktop() {
    // Before the number that it took, the server complains of those that were in use.
    std::string line;
    do {
      line = server_.ReadLine();
      if (line.empty()) throw std::runtime_error("Xvfb did not start");
    } while (line.find_first_not_of("0123456789") != line.npos);
    setenv("DISPLAY", (":" + line).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

 private:
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
};

}  // namespace kestro
