#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

/// The immediate-mode interface of developer tools, for use in `GuiPass`. It is drawn over every canvas.
/// Rectangles are pixels from the top left.
namespace kestro::gui {

inline constexpr float kFontSize = 14;

void Label(const Rect& area, std::string_view text, Color color = Color::kWhite, float font_size = kFontSize);
void Box(const Rect& area, Color color = {0, 0, 0, 0.6f});
/// True in the frame in which the left mouse button is released on it, having been pressed on it.
bool Button(const Rect& area, std::string_view text, bool enabled = true);

}  // namespace kestro::gui
