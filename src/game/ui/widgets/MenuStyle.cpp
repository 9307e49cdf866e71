/*
 * Colours a graphic by its button's state: disabled goes before hovered, and hovered before
 * normal. Items inherit colours through the links that Init makes, so Init has to run before Apply
 * for a parent to count.
 */
#include "game/ui/widgets/MenuStyle.h"

#include "engine/canvas/UiGraphic.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

void MenuStyle::ColorItem::Apply(UiGraphic& img) const {
  const ColorItem* item = this;
  while (item->parentItem && !item->ovverideParrent) item = item->parentItem;
  img.color = item->color;
}

// The links are plain addresses of items, so a style that is copied or moved afterwards needs
// another Init.
void MenuStyle::Init() {
  for (const auto kind :
       {&MenuStyle::normal, &MenuStyle::select, &MenuStyle::mouseOver, &MenuStyle::press, &MenuStyle::disabled}) {
    (this->*kind).style = this;
    (this->*kind).parentItem = parentStyle ? &(*parentStyle.*kind) : nullptr;
  }
  if (styleForText) styleForText->Init();
}

void MenuStyle::Apply(UiGraphic* panel, const MenuButton& but) const {
  if (!panel) return;
  // The pressed colour needs the pointer over the button too; dragged off it, a held button looks
  // normal.
  const ColorItem& hovered = but.isNowPressed ? press : mouseOver;
  (but.nowButtonDissabe() ? disabled : but.lastUnderMouse ? hovered : normal).Apply(*panel);
}

void MenuButtonStyle::WhenCreated() {
  applyFor = Object().Get<UiGraphic>();
  if (!applyFor) return LogError("Not Found Graphic for MenuButtonStyle");
  const auto button = Object().GetAbove<MenuButton>();
  if (!button) return;
  button->styles.push_back(this);
  button->isUnderMouseChanget();
}

}  // namespace kestro
