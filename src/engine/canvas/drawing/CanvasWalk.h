#pragma once

#include "engine/canvas/drawing/Painter.h"

namespace kestro {

/// Goes through the canvases' trees from the top, so that each rectangle is laid out once.
class CanvasWalk {
 public:
  /// Lays out every active rectangle on a canvas, shown or not.
  static void LayOutAll();
  /// Paints the shown canvases by sort order, each in hierarchy order.
  void PaintAll(Painter& painter);

 private:
  /// A canvas that is sorted on its own.
  struct Layer {
    const Canvas* canvas;
    Painter::Context context;
  };

  static void LayOut(const SceneObject& object);
  /// Nothing when the canvas, or one above it, is switched off.
  static std::optional<Painter::Context> InheritedContext(const Canvas& canvas);
  static void Paint(Painter& painter, const SceneObject& object, Painter::Context context, const Canvas& layer);

  std::vector<Layer> layers_;
};

}  // namespace kestro
