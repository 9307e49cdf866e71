/*
 * Opens pages from tabs and sub-menus from buttons. `MakeActive()` picks the path: a tab swaps its
 * group's visible page, while a sub-menu's button hides its group and raises `SwithEvent`. The
 * group's `CurGroup` records the open tab, and the `BackButton` of the page's inner group leads
 * the focus back to it.
 */
#include "game/ui/widgets/MenuButtonGroup.h"

#include "engine/canvas/UiText.h"
#include "game/startup/Localize.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {

void MenuButtonGroup::WhenCreated() {
  TakeColors(text ? text->ui() : nullptr, {1, 1, 1, 0.8f});
  if (!content) return;
  if (const auto inner = content->Object().GetBelow<MenuGroup>()) inner->BackButton = this;
  const auto group = Object().GetAbove<MenuGroup>();
  if (group && content->Object().IsActive()) BecomeCurrentTab(*group);
}

void MenuButtonGroup::SetContentVisible(bool b) {
  if (content) content->Object().SetActive(b);
}

void MenuButtonGroup::SelectFirstContentBut() {
  // Needs `content`; the callers here check it first.
  const auto inner = content->Object().GetBelow<MenuGroup>();
  if (!inner) return;
  for (MenuButton* button : inner->GetGroups()) {
    if (button->Object().IsActive()) return button->MakeActive(false);
  }
}

void MenuButtonGroup::MakeActive(bool isMouseKlick) {
  MenuGroup* group = manualGroup ? manualGroup : Object().GetAbove<MenuGroup>();
  // Has to be read before `TakeFocus()`, after which `isSelected()` would be true even for a first
  // arrival.
  const bool deliberate = isMouseKlick || isSelected();
  const bool is_tab = !isHideWhenPress && content;
  if (is_tab && group && (deliberate || !manualGroup)) return ActivateTab(*group, isMouseKlick);
  TakeFocus();
  if (!is_tab && deliberate) OpenSubMenu(group);
}

void MenuButtonGroup::BecomeCurrentTab(MenuGroup& group) {
  // Two tabs may share one page, which then stays visible.
  if (group.CurGroup && group.CurGroup->content != content) group.CurGroup->SetContentVisible(false);
  group.CurGroup = this;
}

void MenuButtonGroup::ActivateTab(MenuGroup& group, bool isMouseKlick) {
  if (group.CurGroup == this) {
    // On the open tab, a confirming key steps into the page if the tab already had the focus;
    // otherwise the tab just takes it. A pointer never steps in.
    if (!TakeFocus() && !isMouseKlick) SelectFirstContentBut();
    return;
  }
  BecomeCurrentTab(group);
  SetContentVisible(true);
  TakeFocus();
  if (selectAfterPress) selectAfterPress->MakeActive(false);
}

void MenuButtonGroup::OpenSubMenu(MenuGroup* group) {
  if (content) {
    if (group) group->Object().SetActive(false);
    SetContentVisible(true);
    selectAfterPress ? selectAfterPress->MakeActive(false) : SelectFirstContentBut();
  }
  SwithEvent();
}

void MenuButtonGroup::FailMove(Vec2 dir) {
  if (!content || !content->Object().IsActiveInScene()) return;
  // Down too, where the page stands wholly below the tabs, as in a tall narrow window.
  const bool below = content->WorldCorners()[2].y <= Object().Get<UiRect>()->WorldCorners()[0].y;
  // Negative x is rightwards, and negative y is down.
  if (dir.x < 0 || (ToInt(dir.y) < 0 && below)) SelectFirstContentBut();
}

void MenuButtonGroup::SetContentActive(bool) {
  UiGraphic* label = text ? text->ui() : nullptr;
  ShowFocus({label}, notHideBackGround);
  UpPanelColor(panel, label);
}

}  // namespace kestro
