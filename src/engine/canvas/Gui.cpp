/*
 * Records boxes and texts while the `GuiPass` runs, and paints them later in the order of the
 * calls. `RecordPass` empties the list and notes a new press before the pass, so buttons can
 * answer at once from the current input. The items stay until the next pass, and may be painted
 * more than once.
 */
#include "engine/canvas/Gui.h"

#include "engine/canvas/drawing/GuiRecord.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/scene/Frame.h"

namespace kestro::gui {
namespace {

/// A box, or with a font size a text.
struct Item {
  Rect area;  ///< From the bottom left.
  Color color;
  std::string text = {};
  float font_size = 0;
  Vec2 alignment = anchor::kTopLeft;
};

std::vector<Item> items;
Vec2 pressed_at;

Rect FromBottom(const Rect& area) {
  // On a screen 600 high, an area at y 10 with height 40 gets its bottom at 600 - 10 - 40 = 550.
  return {area.x, display::Size().y - area.y - area.height, area.width, area.height};
}

}  // namespace

void Label(const Rect& area, std::string_view text, Color color, float font_size) {
  // Never records a size of 0, which would mark the item as a box.
  items.push_back({FromBottom(area), color, std::string(text), font_size > 0 ? font_size : kFontSize});
}

void Box(const Rect& area, Color color) { items.push_back({FromBottom(area), color}); }

bool Button(const Rect& area, std::string_view text, bool enabled) {
  const Rect on_screen = FromBottom(area);
  const bool hovered = enabled && on_screen.Contains(input::MousePosition());
  const bool armed = hovered && on_screen.Contains(pressed_at);
  const float shade = armed && input::IsHeld(Key::Mouse0) ? 0.4f : hovered ? 0.27f : 0.14f;
  Box(area, {shade, shade, shade, 0.85f});
  items.push_back({on_screen, enabled ? Color::kWhite : Color::kGrey, std::string(text), kFontSize, anchor::kCenter});
  return armed && input::WentUp(Key::Mouse0);
}

void RecordPass() {
  items.clear();
  // The place is kept after the release, because `Button` compares it in the very frame in which
  // the button goes up.
  if (input::WentDown(Key::Mouse0)) pressed_at = input::MousePosition();
  RunGuiPass();
}

void PaintRecorded(Painter& painter) {
  constexpr float kCornerRadius = 4;
  static TextLayout layout;
  painter.Begin(Mat4::kIdentity, {});
  for (const Item& item : items) {
    if (item.font_size > 0) {
      layout.Set(item.text, {.size = item.font_size}, item.area.width);
      painter.Text(layout, item.area, item.alignment, item.color);
    } else {
      painter.Panel({.area = item.area, .color = item.color}, {.corner_radius = kCornerRadius});
    }
  }
}

}  // namespace kestro::gui
