/*
 * Provides an OpenGL 3.3 core context without a window system, drawing to an EGL buffer in memory.
 * The constructor goes from display to format to context, each step needing the one before, and
 * finally makes the first buffer. Later size changes replace just that buffer, so the context and
 * what it holds live on. A failed step throws a `StartupError` that names it.
 */
#include "engine/platform/surface/OffScreenSurface.h"

#include <epoxy/egl.h>

#include "engine/platform/Format.h"
#include "engine/platform/Process.h"

namespace kestro {
namespace {

void Require(bool succeeded, std::string_view step) {
  if (succeeded) return;
  throw StartupError(Format("No off-screen OpenGL 3.3 ({} failed). Install libegl-mesa0 and libgl1-mesa-dri.", step));
}

}  // namespace

OffScreenSurface::OffScreenSurface(const ScreenMode& mode) : Surface(mode) {
  // No depth or stencil buffer: as in a window, pictures are drawn into textures and copied here.
  // clang-format off
  constexpr EGLint kFormat[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 0, EGL_STENCIL_SIZE, 0, EGL_NONE};
  constexpr EGLint kVersion[] = {
      EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  // clang-format on
  Require(epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"), "finding EGL");
  display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  Require(eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API), "starting EGL");
  EGLint config_count = 0;
  // EGL can succeed and still find no matching format, so the count is checked as well.
  Require(eglChooseConfig(display_, kFormat, &config_, 1, &config_count) && config_count > 0, "choosing a format");
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion);
  Require(context_ != EGL_NO_CONTEXT, "creating the context");
  ReplaceBuffer(mode.size);
}

OffScreenSurface::~OffScreenSurface() {
  // The context is released first, because EGL puts off destroying a surface or context that is
  // still current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(display_, buffer_);
  eglDestroyContext(display_, context_);
}

void OffScreenSurface::SetMode(const ScreenMode& mode) {
  // The sizes are compared before the base class takes the new mode. If the new buffer cannot be
  // made, the exception leaves the base class's mode untouched.
  if (mode.size != Mode().size) ReplaceBuffer(mode.size);
  Surface::SetMode(mode);
}

// Waiting for the picture makes a frame cost here what it costs in a window.
void OffScreenSurface::Present() { glFinish(); }

// A pbuffer's size is fixed at creation, so another size needs a new one. It becomes current
// before the old one is destroyed.
void OffScreenSurface::ReplaceBuffer(PixelSize size) {
  const EGLint attributes[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
  const EGLSurface buffer = eglCreatePbufferSurface(display_, config_, attributes);
  Require(buffer != EGL_NO_SURFACE && eglMakeCurrent(display_, buffer, buffer, context_), "creating the screen");
  if (buffer_) eglDestroySurface(display_, buffer_);
  buffer_ = buffer;
}

}  // namespace kestro
