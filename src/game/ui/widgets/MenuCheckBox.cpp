/*
 * Flips the check mark on an accepted activation, then raises the general click event before the
 * box's own.
 */
#include "game/ui/widgets/MenuCheckBox.h"

#include "engine/canvas/UiImage.h"

namespace kestro {

void MenuCheckBox::MakeActive(bool isMouseKlick) {
  if (!FocusAndAccept(isMouseKlick)) return;
  imgChecked->SetEnabled(!imgChecked->IsEnabled());
  // A click handler may destroy the box, so the second event is raised only if this reference
  // still holds.
  const Ref<MenuCheckBox> self = this;
  OnClickEvent();
  if (self) CallBackEvent(*this);
}

void MenuCheckBox::SetContentActive(bool) {
  if (canChangeColor) ShowFocusAndHover();
}

}  // namespace kestro
