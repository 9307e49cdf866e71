/*
 * Lays out text and paints it, with an optional shadow underneath. `Layout` and `Paint` share one
 * cached result, which is made again when the text, style, room, wrapping or smallest size
 * differs. A returned layout is a reference into that cache, so the next such change overwrites
 * it.
 */
#include "engine/canvas/UiText.h"

#include "engine/canvas/drawing/Painter.h"

namespace kestro {

UiText& UiText::AddTo(UiRect& rect, std::string text, TextStyle style, Vec2 alignment, Color color) {
  UiText& added = rect.Object().Add<UiText>();
  added.text = std::move(text);
  added.style = style;
  added.alignment = alignment;
  added.color = color;
  return added;
}

float UiText::PreferredWidth() const { return MeasureText(text, style).x; }

const TextLayout& UiText::LayoutIn(Vec2 room) const {
  Cached& cached = cached_;
  if (cached.text == text && cached.style == style && cached.room == room && cached.wrap == wrap &&
      cached.min_size == min_size) {
    return cached.layout;
  }
  cached.text = text;
  cached.style = style;
  cached.room = room;
  cached.wrap = wrap;
  cached.min_size = min_size;

  constexpr float kShrinkStep = 0.94f;
  // From size 20 with a minimum of 18, it tries 20, 18.8 and 18, and then keeps the last even if
  // it overflows.
  for (TextStyle tried = style;; tried.size = Max(tried.size * kShrinkStep, min_size)) {
    cached.layout.Set(text, tried, wrap ? room.x : kInfinity);
    const Vec2 size = cached.layout.Size();
    const bool overflows = size.x > room.x || size.y > room.y;
    const bool can_shrink = min_size > 0 && tried.size > min_size && std::isfinite(tried.size);
    if (!overflows || !can_shrink) return cached.layout;
  }
}

void UiText::Paint(Painter& painter, const Rect& area) const {
  if (text.empty()) return;
  const TextLayout& layout = LayoutIn(area.Size());
  if (shadow.a > 0) {
    const Rect shifted{area.x + shadow_offset.x, area.y + shadow_offset.y, area.width, area.height};
    // The shadow takes on the text's own alpha, so both fade out together.
    painter.Text(layout, shifted, alignment, shadow.WithAlpha(shadow.a * Clamp01(color.a)));
  }
  painter.Text(layout, area, alignment, Tint());
}

}  // namespace kestro
