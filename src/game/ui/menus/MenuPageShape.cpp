/*
 * Fits a page to its window. Each frame the shapes are compared by the scale they would give the
 * page, and only a change of shape, or the first pass, moves the rectangles, adjusts the row
 * widths and lays the canvas out again.
 */
#include "game/ui/menus/MenuPageShape.h"

#include <utility>

namespace kestro {
namespace {

float Fit(Vec2 room, Vec2 reference) { return Min(room.x / reference.x, room.y / reference.y); }

}  // namespace

void MenuRectPlace::Apply() const {
  if (!rect) return;
  rect->Object().SetLocalScale(Vec3::kOne * scale);
  if (stretched) {
    rect->Stretch(inset, inset, inset, inset + more_at_top);
  } else {
    rect->Place(point, position, size);
  }
}

void MenuPageShape::Narrow(bool narrowed) const {
  // The page is built as it is across; what a narrowed shape made narrower is that much narrower now.
  const float by = narrowed ? narrower : -narrower;
  // With built widths of 400 to 600 and `narrower` 100, widening looks for rows of 300 to 500 and
  // adds 100 back.
  const Vec2 widths = narrowed ? narrowed_widths : narrowed_widths - Vec2::kOne * narrower;
  for (const Ref<UiRect>& rect : narrowed_below->GetAllBelow<UiRect>(Inactive::kInclude)) {
    const float width = rect->SizeDelta().x;
    if (&rect->Object() == narrowed_below.Get() || width < widths.x || width > widths.y) continue;
    rect->SetSizeDelta({width - by, rect->SizeDelta().y});
  }
}

void MenuPageShape::FrameStep() {
  const Ref<UiRect> parent = canvas ? canvas->Rectangle().ParentRect() : Ref<UiRect>();
  if (!parent || shapes.empty()) return;
  const Vec2 room = parent->Size();
  if (room.x <= 0 || room.y <= 0) return;
  size_t best = 0;
  for (size_t i = 1; i < shapes.size(); ++i) {
    // In a room of 960x1080, a 1920x1080 shape fits at 0.5 and a 1080x1920 one at 0.5625. The
    // latter wins, as it exceeds 0.5 * 1.1 = 0.55.
    if (Fit(room, shapes[i].size) > Fit(room, shapes[best].size) * gain) best = i;
  }
  if (best == current_ && std::exchange(shaped_, true)) return;
  current_ = best;
  const MenuPageLayout& shape = shapes[best];
  canvas->reference_size = shape.size;
  for (const MenuRectPlace& place : shape.places) place.Apply();
  if (shape.narrowed != std::exchange(is_narrowed_, shape.narrowed) && narrowed_below) Narrow(shape.narrowed);
  canvas->Rectangle().Stretch();  // Lays the page out again at its new scale.
}

}  // namespace kestro
