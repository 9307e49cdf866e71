#pragma once

#include "engine/platform/Device.h"

namespace kestro {

struct ScreenMode {
  PixelSize size;
  bool full_screen = false;
  int display = 0;  ///< Index into the device's displays.
};

/// What `display::` stands on. This base is the headless one: a screen that only remembers its mode.
class Surface {
 public:
  explicit Surface(const ScreenMode& mode) : mode_(mode) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  virtual ~Surface() = default;

  /// The mode as it is, which for a window the player and the window manager decide too.
  virtual ScreenMode Mode() const { return mode_; }
  virtual void SetMode(const ScreenMode& mode) { mode_ = mode; }
  virtual void SetCursor(bool /*visible*/, bool /*locked*/) {}
  virtual void Present() {}

 private:
  ScreenMode mode_;
};

}  // namespace kestro
