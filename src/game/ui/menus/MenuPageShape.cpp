#include "game/ui/menus/MenuPageShape.h"

#include <utility>

namespace kestro {
namespace {

float Fit(Vec2 room, Vec2 reference) { return Min(room.x / reference.x, room.y / reference.y); }

}  // namespace

void MenuRectPlace::Apply() const {
  if (!rect) return;
  if (stretched) {
    rect->Stretch(inset, inset, inset, inset);
  } else {
    rect->Place(point, position, size);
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
  canvas->Rectangle().Stretch();  // Lays the page out again at its new scale.
}

}  // namespace kestro
