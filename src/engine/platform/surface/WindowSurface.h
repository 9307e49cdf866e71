#pragma once

#include "engine/platform/surface/Surface.h"

struct SDL_Window;

namespace kestro {

/// A resizable window of the desktop, with its OpenGL context.
class WindowSurface : public Surface {
 public:
  /// Connects to the desktop and adds its displays to the device's description. It must precede the constructor.
  static void ConnectToDesktop();

  explicit WindowSurface(const ScreenMode& mode);
  ~WindowSurface() override;

  ScreenMode Mode() const override;
  void SetMode(const ScreenMode& mode) override;
  void SetCursor(bool visible, bool locked) override;
  void Present() override;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace kestro
