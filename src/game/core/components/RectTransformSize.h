#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class UiRect;

/// Scales its rectangle so that a layout of the size `target` just fits the canvas.
class RectTransformSize : public Component {
 public:
  Vec2 target{800, 600};
  bool ApplyInEditor = false;
  bool takeFromCanvasChild = false;  ///< Fits the canvas's first child instead, and leaves the canvas as it is.
  Ref<UiRect> root;                  ///< Its own rectangle.
  Ref<UiRect> parentRect;            ///< What it fits.
  float acpect_def = 0;              ///< Of `target`.
  float acpect_cur = 0;              ///< Of `parentRect`, but no wider than `target`.

  void WhenStarted() override;
  void FrameStep() override;
};

}  // namespace kestro
