#pragma once

#include <array>
#include <span>

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/DrawList.h"

namespace kestro {

/// Where a shape goes and how it is coloured.
struct Brush {
  Rect area;
  Color color = Color::kWhite;
  Gradient gradient = {};
  Fill fill = {};
};

/// Turns shapes in a graphic's own space into the triangles of a draw list, joining draws wherever it can.
class Painter {
 public:
  /// What a graphic inherits from the objects above it.
  struct Context {
    float opacity = 1;
    bool in_world = false;
    std::optional<Rect> clip = {};  ///< (pixels)
  };

  Painter(DrawList& list, Atlas& atlas) : list_(list), atlas_(atlas) {}

  /// Holds for the shapes that follow. False when the transform is not finite or leaves nothing to see.
  bool Begin(const Mat4& to_world, const Context& context);
  /// Also cuts the shapes that follow to this rectangle.
  void ClipTo(const Rect& area);
  /// The context's clip, narrowed to a rectangle under a transform.
  static std::optional<Rect> Narrowed(const Context& context, const Mat4& to_world, const Rect& area);

  void Panel(Brush brush, const PanelShape& shape = {});
  void Sliced(Brush brush, const Sprite& sprite);
  void Picture(Brush brush, const Texture& texture, const Rect& uv, bool opaque);
  void Icon(Brush brush, char32_t icon);
  void Text(const TextLayout& layout, const Rect& area, Vec2 alignment, Color color);

 private:
  struct Point {
    Vec2 position, uv;
  };
  struct Polygon;
  using Grid = std::array<Point, 4>;  ///< The lines of a nine-slice, both ways.

  /// Moves the brush's area onto whole pixels; false when it would draw nothing.
  bool Prepare(Brush& brush) const;
  bool IsHidden(const Rect& area) const;
  Vec2 Snapped(Vec2 point) const;
  void Letter(const Brush& brush, const Glyph& glyph, Vec2 pen, float size);
  void Flat(const Brush& brush, const Rect& area);
  void Slices(const Brush& brush, const Grid& grid, bool with_middle);
  void Quad(const Brush& brush, const Rect& area, const Rect& uv);
  void Sector(const Brush& brush, const Polygon& quad);
  void Emit(const Brush& brush, const Polygon& polygon);
  void Use(DrawList::Source source, const Texture* texture = nullptr, bool blend = true);

  DrawList& list_;
  Atlas& atlas_;
  Mat4 to_world_;
  Context context_;
  DrawList::State state_;
  float pixels_per_unit_ = 1;
  bool aligned_ = false;  ///< The axes run along the screen's, so that shapes can sit on whole pixels.
};

}  // namespace kestro
