/*
 * Opens the game's desktop window through SDL and gives it an OpenGL 3.3 core context.
 * `ConnectToDesktop` starts SDL's video subsystem and lists the displays, and the constructor then
 * builds the window and the context on top of that. The destructor undoes both in reverse order
 * and ends the subsystem too. Size and full screen are read back from the window on request,
 * because they can change without `SetMode`.
 */
#include "engine/platform/surface/WindowSurface.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Format.h"
#include "engine/platform/Process.h"
#include "engine/platform/surface/DesktopAllocations.h"

namespace kestro {
namespace {

constexpr PixelSize kSmallestWindow = {300, 200};

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// SDL applies these attributes to windows and contexts created afterwards, so this must run before
// `SDL_CreateWindow`.
void RequestOpenGl() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // Every picture is drawn into textures and only copied into the window, so its own depth and stencil buffers would
  // take a window's worth of memory for nothing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

/// Where the driver can, a late picture tears rather than waiting a whole refresh more.
void SynchroniseWithDisplay() {
  constexpr int kUnlessLate = -1, kAlways = 1;
  // SDL returns non-zero where the driver refuses the late-tearing mode, and then plain
  // synchronisation is asked for. Both calls need a current context, which `SDL_GL_CreateContext`
  // leaves behind.
  if (SDL_GL_SetSwapInterval(kUnlessLate) != 0) SDL_GL_SetSwapInterval(kAlways);
}

}  // namespace

void WindowSurface::ConnectToDesktop() {
  // Left to itself the library falls back on a driver that shows nothing. The environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Hints come before `SDL_InitSubSystem`, which reads them as it starts. This one keeps SDL from
  // catching SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Neither device makes up events for the other, so one tap does not arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  bool connected = false;
  {
    const DesktopAllocations untracked;
    connected = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!connected) {
    throw StartupError("No display to open a window on. Start the game from a desktop, or with --headless.");
  }
  DeviceDescription description = device::Get();
  // Emptied first, so that connecting again replaces the list instead of doubling it.
  description.displays.clear();
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    // Zeroed, so that a display whose mode cannot be read still takes its place in the list and
    // later ones keep the index that `ScreenMode::display` uses.
    SDL_DisplayMode native{};
    SDL_GetDesktopDisplayMode(i, &native);
    description.displays.push_back({native.w, native.h});
  }
  SDL_GetDisplayDPI(0, &description.dpi, nullptr, nullptr);
  description.touch_screen = SDL_GetNumTouchDevices() > 0;
  device::Set(std::move(description));
}

WindowSurface::WindowSurface(const ScreenMode& mode) : Surface(mode) {
  RequestOpenGl();
  // The macro packs the display's index into the coordinate, so one value serves for both x and y.
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(mode.display);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (mode.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  {
    const DesktopAllocations untracked;
    window_ = SDL_CreateWindow("Kestro", centred, centred, mode.size.width, mode.size.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
  }
  // The context is also null when the window could not be created, so one test covers both
  // failures.
  if (!context_) {
    // The message is built before SDL shuts down, while its error text still belongs to this
    // failure. A constructor that throws gets no destructor call, hence the shutdown by hand.
    const StartupError error(
        Format("No OpenGL 3.3 ({}). Update the graphics driver, or install libgl1-mesa-dri.", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  SDL_SetWindowMinimumSize(window_, kSmallestWindow.width, kSmallestWindow.height);
  SynchroniseWithDisplay();
}

WindowSurface::~WindowSurface() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenMode WindowSurface::Mode() const {
  ScreenMode mode = Surface::Mode();
  SDL_GetWindowSize(window_, &mode.size.width, &mode.size.height);
  // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains this bit, so the test recognises it.
  mode.full_screen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  return mode;
}

void WindowSurface::SetMode(const ScreenMode& mode) {
  const ScreenMode old = Mode();
  const bool moves = mode.display != old.display || mode.full_screen != old.full_screen;
  if (!moves && mode.size == old.size) return;
  // Full screen is left first, because size and position belong to the windowed state, and is
  // entered again at the end on the display that the window has reached.
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, mode.size.width, mode.size.height);
  const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(mode.display);
  // A mere change of size leaves the window where the player put it.
  if (moves) SDL_SetWindowPosition(window_, centred, centred);
  if (mode.full_screen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The base keeps the display's index, which `Mode` takes from there and not from the window.
  Surface::SetMode(mode);
}

void WindowSurface::SetCursor(bool visible, bool locked) {
  // Relative mode reports motion even where the cursor would have hit the edge of the screen.
  SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void WindowSurface::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace kestro
