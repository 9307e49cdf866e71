/*
 * Holds the one open surface along with the cursor and frame-rate settings, and keeps the window
 * size in the store between runs. `Open` closes what was open, creates the surface in the
 * remembered mode or the pinned size, and then completes the device description. Size queries ask
 * the surface if there is one, else the store, which is why they also work while nothing is open.
 * A pinned surface neither follows `SetMode` nor writes its size to the store.
 */
#include "engine/platform/Display.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/platform/surface/OffScreenSurface.h"
#include "engine/platform/surface/WindowSurface.h"

namespace kestro::display {
namespace {

// The store has a size only while the game was last left in a window.
constexpr std::string_view kWindowWidthKey = "window_width";
constexpr std::string_view kWindowHeightKey = "window_height";

struct State {
  Kind kind = Kind::kHeadless;
  std::unique_ptr<Surface> surface;
  bool pinned = false;
  bool cursor_visible = true;
  bool cursor_locked = false;
  int target_frame_rate = 0;
};

/// Never destroyed: when the program exits, the graphics driver may have gone first.
State& state = *std::make_unique<State>().release();

/// On the selected display, and no larger than it.
ScreenMode FitToDisplay(PixelSize size, bool full_screen) {
  const std::vector<PixelSize>& displays = device::Get().displays;
  // The stored index may name a display that is no longer there, so it is forced into range. This
  // relies on the list never being empty, which `device::Set` ensures.
  const int index = ClampInt(store::GetInt(kSelectedDisplayKey), 0, static_cast<int>(displays.size()) - 1);
  const PixelSize native = displays[index];
  if (full_screen) return {native, true, index};
  // On a 1280 by 720 display, a wish for 1920 by 600 gives 1280 by 600.
  return {{ClampInt(size.width, 1, native.width), ClampInt(size.height, 1, native.height)}, false, index};
}

ScreenMode RememberedMode() {
  const PixelSize size = {store::GetInt(kWindowWidthKey), store::GetInt(kWindowHeightKey)};
  // Unless both stored sides are positive, the screen opens full screen.
  return FitToDisplay(size, size.width <= 0 || size.height <= 0);
}

ScreenMode CurrentMode() { return state.surface ? state.surface->Mode() : RememberedMode(); }

void Remember(const ScreenMode& mode) {
  if (mode.full_screen) {
    // The absence of a size is what records full screen, so the old one must go.
    store::Delete(kWindowWidthKey);
    store::Delete(kWindowHeightKey);
  } else {
    store::SetInt(kWindowWidthKey, mode.size.width);
    store::SetInt(kWindowHeightKey, mode.size.height);
  }
}

std::unique_ptr<Surface> CreateSurface(Kind kind, const ScreenMode& mode) {
  if (kind == Kind::kWindow) return std::make_unique<WindowSurface>(mode);
  if (kind == Kind::kOffScreen) return std::make_unique<OffScreenSurface>(mode);
  return std::make_unique<Surface>(mode);
}

void DescribeToDevice(std::optional<PixelSize> pinned_size) {
  DeviceDescription description = device::Get();
  if (pinned_size) description.displays = {*pinned_size};  // The game must not plan for a size that it cannot have.
  // `glGetString` needs a current context, so this runs only after `Open` has made the surface and
  // set `state.kind`. A name that is already known is kept.
  if (HasGraphics() && description.graphics_name.empty()) {
    description.graphics_name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }
  device::Set(std::move(description));
}

void ApplyCursor() {
  if (state.surface) state.surface->SetCursor(state.cursor_visible, state.cursor_locked);
}

/// RGB, the bottom row first.
Bytes ReadScreen() {
  Bytes pixels(size_t{3} * Width() * Height());
  GLint bound = 0;
  // The caller's read framebuffer is noted here and bound again after the read.
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows are packed without gaps, as the buffer's size assumes. With the default alignment of 4, a
  // row of 1366 pixels would take 4100 bytes instead of 4098.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, Width(), Height(), GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);
  return pixels;
}

}  // namespace

void Open(Kind kind, std::optional<PixelSize> pinned_size) {
  // Comes first, so that the old surface's size is in the store before `RememberedMode` reads it.
  // If creating the new surface throws, the state stays closed and headless.
  Close();
  if (kind == Kind::kWindow) WindowSurface::ConnectToDesktop();
  state.surface = CreateSurface(kind, pinned_size ? ScreenMode{*pinned_size} : RememberedMode());
  state.kind = kind;
  state.pinned = pinned_size.has_value();
  DescribeToDevice(pinned_size);
}

void Close() {
  // Must precede the reset, since `CurrentMode` asks the surface that the reset destroys.
  if (state.surface && !state.pinned) Remember(CurrentMode());
  state = {};
}

bool HasGraphics() { return state.kind != Kind::kHeadless; }
int Width() { return CurrentMode().size.width; }
int Height() { return CurrentMode().size.height; }
bool IsFullScreen() { return CurrentMode().full_screen; }

void SetMode(int width, int height, bool full_screen) {
  if (state.pinned) return;
  const ScreenMode mode = FitToDisplay({width, height}, full_screen);
  if (state.surface) state.surface->SetMode(mode);
  // Stored even without a surface, so a mode chosen before `Open` is the one it opens with. What
  // is stored is the fitted size, not the one asked for.
  Remember(mode);
}

void SetTargetFrameRate(int pictures_per_second) { state.target_frame_rate = pictures_per_second; }
int TargetFrameRate() { return state.target_frame_rate; }

void SetCursorVisible(bool visible) {
  // The surface is told only when the value really changes.
  if (std::exchange(state.cursor_visible, visible) != visible) ApplyCursor();
}

void SetCursorLocked(bool locked) {
  if (std::exchange(state.cursor_locked, locked) != locked) ApplyCursor();
}

bool IsCursorVisible() { return state.cursor_visible; }
bool IsCursorLocked() { return state.cursor_locked; }

void Present() {
  if (state.surface) state.surface->Present();
}

void SavePicture(const std::filesystem::path& file) {
  if (!HasGraphics()) throw std::logic_error("A headless run has no picture to save");
  const Bytes pixels = ReadScreen();
  const int row_size = 3 * Width();
  // OpenGL delivers the bottom row first and PNG wants the top one, so writing starts at the last
  // row and steps backwards. For 4 by 2 pixels, rows are 12 bytes and the top one starts at byte
  // 12.
  const uint8_t* top_row = pixels.data() + pixels.size() - row_size;
  std::string png;
  // It captures nothing, so that it converts to the plain function pointer that the library takes;
  // the string arrives through `text`.
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &png, Width(), Height(), 3, top_row, -row_size);
  files::Write(file, AsBytes(png));
}

}  // namespace kestro::display
