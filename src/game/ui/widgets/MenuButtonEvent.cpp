/*
 * Decides when an activation counts as a click, raises the click events, and paints the focus,
 * hover and disabled looks.
 */
#include "game/ui/widgets/MenuButtonEvent.h"

#include "engine/canvas/UiText.h"
#include "game/startup/Localize.h"
#include "game/startup/Platform.h"

namespace kestro {

UiGraphic* MenuClickable::Label() const { return text ? text->ui() : nullptr; }

void MenuClickable::WhenCreated() { TakeColors(Label(), {1, 1, 1, 0.7f}); }

bool MenuClickable::FocusAndAccept(bool isMouseKlick) {
  // Runs for a pointer too, so that a click also moves the focus. With the keys, the activation
  // that brings the focus here is not yet a click; the next one is.
  const bool moved_here = TakeFocus();
  return isMouseKlick || (!moved_here && !ignoreRenturnPressed);
}

void MenuClickable::ShowFocusAndHover() {
  ShowFocus({Label()}, notHideBackGround);
  if (panel && lastUnderMouse) panel->color.a += 0.3f;
}

void MenuButtonEvent::MakeActive(bool isMouseKlick) {
  if (nowButtonDissabe() && !Platform::isEditor() && !Platform::isDebugBuild()) return;
  if (!FocusAndAccept(isMouseKlick)) return;
  // A click handler may destroy this button, so the reference is tested before `*this` is used
  // again.
  const Ref<MenuButtonEvent> self = this;
  OnClickEvent();
  if (self) CallBackEvent(*this);
}

void MenuButtonEvent::SetContentActive(bool) {
  if (!canChangeColor) return;
  ShowFocusAndHover();
  // Comes after the focus colours, so that the grey replaces them.
  if (nowButtonDissabe() && panel) {
    panel->color = {0.4f, 0.4f, 0.4f, 1};
    if (text) Label()->color = {1, 1, 1, 0.3f};
  }
  UpPanelColor(panel, Label());
}

}  // namespace kestro
