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

/// One way to lay a page out.
struct MenuPageLayout {
  Vec2 size;  ///< The canvas's reference size.
  std::vector<MenuRectPlace> places;
  bool narrowed = false;  ///< Its rows are narrower than those of the page as it is built (`MenuPageShape::narrower`).
};

/// A page with a few shapes: as it is laid out for 16:9, and others for windows of other shapes, such as a column for a
/// tall narrow one. Each frame it takes the one that shows it the largest, by the reference size of its canvas.
class MenuPageShape : public Component {
 public:
  Ref<Canvas> canvas;
  /// The first is the shape that the page is built in. A later one is taken only when it shows the page `gain` times
  /// as large as the one chosen among those before it, so that a window near the line between two keeps one.
  std::vector<MenuPageLayout> shapes;
  float gain = 1.1f;
  /// The rectangles below `narrowed_below` (not itself) whose width, as built, lies in `narrowed_widths` are placed by
  /// their own width, which the narrowed shapes take `narrower` off. They are looked for at each change of shape, so
  /// that rows made since are found too.
  Ref<SceneObject> narrowed_below;
  Vec2 narrowed_widths;  ///< The least and the most.
  float narrower = 0;

  /// Which of `shapes` the page has now.
  size_t Current() const { return current_; }
  void WhenEnabled() override { FrameStep(); }
  void FrameStep() override;

 private:
  void Narrow(bool narrowed) const;

  size_t current_ = 0;
  bool shaped_ = false, is_narrowed_ = false;
};

}  // namespace kestro
