#pragma once

#include "content/templates/ui/Theme.h"
#include "engine/canvas/UiImage.h"

namespace kestro {

/// A faint ring with a bright arc on it, for something else to turn.
inline SceneObject& AddSpinner(SceneObject& parent, Vec2 anchor_point, Vec2 center, float diameter) {
  UiRect& rect = UiRect::AddTo(parent, "Spinner").Place(anchor_point, center, {diameter, diameter});
  rect.SetPivot(anchor::kCenter);
  UiImage& ring = UiImage::AddTo(rect, theme::kText.WithAlpha(0.2f), diameter);
  UiImage& arc = UiImage::AddTo(UiRect::AddTo(rect.Object(), "Arc").Stretch(), theme::kAccent, diameter);
  ring.shape.stroke = arc.shape.stroke = diameter / 9;
  arc.fill = {.amount = 0.3f, .kind = Fill::Kind::kClockwise};
  return rect.Object();
}

}  // namespace kestro
