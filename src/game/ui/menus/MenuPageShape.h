#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"

namespace kestro {

/// Where one rectangle of a page stands in one of its shapes.
struct MenuRectPlace {
  Ref<UiRect> rect;
  Vec2 point;     ///< Its anchor and pivot, as shares of the parent.
  Vec2 position;  ///< From the anchor.
  Vec2 size;
  bool stretched = false;  ///< Over the whole parent, less `inset` on each side; the rest is not used.
  float inset = 0;
  float more_at_top = 0;  ///< Stretched: kept free above, besides `inset`.
  float scale = 1;        ///< About its pivot, with what it holds.

  void Apply() const;
};

/// A page with two shapes: across, as it is laid out for 16:9, and in a column, for a tall narrow window. Each frame
/// it takes the one that shows it the larger, by the reference size of its canvas and the places of its rectangles.
class MenuPageShape : public Component {
 public:
  Ref<Canvas> canvas;
  Vec2 across_size, column_size;  ///< The canvas's reference sizes.
  std::vector<MenuRectPlace> across, column;
  /// The rectangles below `narrowed_below` (not itself) whose width, across, lies in `narrowed_widths` are placed by
  /// their own width, which the column takes `column_narrower` off. They are looked for at each change of shape, so
  /// that rows made since are found too.
  Ref<SceneObject> narrowed_below;
  Vec2 narrowed_widths;  ///< The least and the most.
  float column_narrower = 0;
  /// The column is taken only when it shows the page this much larger, so that a window near the line keeps one.
  float column_gain = 1.1f;

  bool IsColumn() const { return is_column_; }
  void WhenEnabled() override { FrameStep(); }
  void FrameStep() override;

 private:
  void Narrow(bool column) const;

  bool is_column_ = false, shaped_ = false, is_narrowed_ = false;
};

}  // namespace kestro
