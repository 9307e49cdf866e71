#pragma once

#include <memory>

#include "engine/canvas/UiRect.h"
#include "engine/math/Color.h"

namespace kestro {

class Material;
class Painter;

/// Something drawn in its object's rectangle; one to an object. A disabled graphic leaves its children drawn.
class UiGraphic : public Component {
 public:
  Color color = Color::kWhite;
  /// Optional. Its main colour tints the graphic, and its main texture is shown by an image that has no sprite.
  std::shared_ptr<Material> material;

  UiRect& Rectangle() const { return Object().GetOrAdd<UiRect>(); }
  /// The colour with the material's tint.
  Color Tint() const;
  /// Draws into `area`, in the object's own space.
  virtual void Paint(Painter& painter, const Rect& area) const = 0;
};

}  // namespace kestro
