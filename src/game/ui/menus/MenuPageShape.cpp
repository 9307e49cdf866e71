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

void MenuPageShape::Narrow(bool column) const {
  // The page is built across; what the column made narrower is that much narrower now.
  const float narrower = column ? column_narrower : -column_narrower;
  const Vec2 widths = column ? narrowed_widths : narrowed_widths - Vec2::kOne * column_narrower;
  for (const Ref<UiRect>& rect : narrowed_below->GetAllBelow<UiRect>(Inactive::kInclude)) {
    const float width = rect->SizeDelta().x;
    if (&rect->Object() == narrowed_below.Get() || width < widths.x || width > widths.y) continue;
    rect->SetSizeDelta({width - narrower, rect->SizeDelta().y});
  }
}

void MenuPageShape::FrameStep() {
  const Ref<UiRect> parent = canvas ? canvas->Rectangle().ParentRect() : Ref<UiRect>();
  if (!parent) return;
  const Vec2 room = parent->Size();
  if (room.x <= 0 || room.y <= 0) return;
  const bool column = Fit(room, column_size) > Fit(room, across_size) * column_gain;
  if (column == is_column_ && std::exchange(shaped_, true)) return;
  is_column_ = column;
  canvas->reference_size = column ? column_size : across_size;
  for (const MenuRectPlace& place : column ? this->column : across) place.Apply();
  if (column != std::exchange(is_narrowed_, column) && narrowed_below) Narrow(column);
  canvas->Rectangle().Stretch();  // Lays the page out again at its new scale.
}

}  // namespace kestro
