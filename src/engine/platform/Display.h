#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/platform/Device.h"

/// The screen that the game draws on, with its OpenGL 3.3 context and its cursor. The displays' number, native sizes
/// and dpi are in `device::Get()`. Sizes, modes and the cursor's state work headless too, also before `Open`.
namespace kestro::display {

enum class Kind {
  kHeadless,   ///< No OpenGL.
  kOffScreen,  ///< OpenGL without a window; framebuffer 0 is the screen all the same.
  kWindow,
};

/// The store's key for the index of the display that the window opens on and goes full screen on.
inline constexpr std::string_view kSelectedDisplayKey = "selected_display";

/// Makes the context current on this thread. The screen opens as it was last left, at first full screen; with
/// `pinned_size` it is a window of that size, whatever `SetMode` asks later. Throws `StartupError`.
void Open(Kind kind, std::optional<PixelSize> pinned_size = {});
/// Everything made with OpenGL must have been freed.
void Close();
bool HasGraphics();

/// In pixels.
int Width();
int Height();
inline Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
bool IsFullScreen();
/// Moves to the selected display. Full screen always has that display's native size: the desktop's mode is kept.
void SetMode(int width, int height, bool full_screen);

/// The most pictures a second; 0 or less for no limit. There is never more than one for each logic frame.
void SetTargetFrameRate(int pictures_per_second);
int TargetFrameRate();

void SetCursorVisible(bool visible);
bool IsCursorVisible();
/// A locked cursor stays in the middle of the screen, while the mouse's motion is still reported.
void SetCursorLocked(bool locked);
bool IsCursorLocked();

/// Shows what was drawn into framebuffer 0.
void Present();
/// Writes framebuffer 0 as a PNG file; a window's must not have been presented yet. Throws on failure.
void SavePicture(const std::filesystem::path& file);

}  // namespace kestro::display
