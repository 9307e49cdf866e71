#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiGraphic.h"

namespace kestro {

/// UTF-8 text, sharp at any size. There is no markup: every character is shown as it is.
class UiText : public UiGraphic {
 public:
  std::string text;
  TextStyle style;
  Vec2 alignment = anchor::kLeft;  ///< Where the text sits in the rectangle, and each line in the text.
  bool wrap = false;               ///< Breaks lines at the rectangle's width. What does not fit overflows.
  float min_size = 0;              ///< When above 0, the text shrinks down to this size to fit the rectangle.
  Color shadow = Color::kClear;
  Vec2 shadow_offset{1, -1};

  /// Adds a text to the rectangle's object.
  static UiText& AddTo(UiRect& rect, std::string text, TextStyle style = {}, Vec2 alignment = anchor::kLeft,
                       Color color = Color::kWhite);

  /// Of the longest line, neither wrapped nor shrunk.
  float PreferredWidth() const;
  /// The lines as they are drawn.
  const TextLayout& Layout() const { return LayoutIn(Rectangle().Size()); }

  void Paint(Painter& painter, const Rect& area) const override;

 private:
  /// The last layout, and what it was made from.
  struct Cached {
    std::string text;
    TextStyle style{.size = -1};
    Vec2 room;
    bool wrap = false;
    float min_size = 0;
    TextLayout layout;
  };
  const TextLayout& LayoutIn(Vec2 room) const;

  mutable Transient<Cached> cached_;
};

}  // namespace kestro
