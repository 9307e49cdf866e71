#pragma once

#include "engine/platform/surface/Surface.h"

namespace kestro {

/// An OpenGL context on a pixel buffer, through EGL's surfaceless platform: it needs no display server.
class OffScreenSurface : public Surface {
 public:
  explicit OffScreenSurface(const ScreenMode& mode);
  ~OffScreenSurface() override;

  void SetMode(const ScreenMode& mode) override;
  void Present() override;

 private:
  void ReplaceBuffer(PixelSize size);

  // EGL's handles.
  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* buffer_ = nullptr;
};

}  // namespace kestro
