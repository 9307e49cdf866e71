/*
 * Makes a page the top panel's current one when its object is enabled, provided the menu is open.
 * A tabbed page also keeps its focus keeper pointed at the current tab.
 */
#include "game/ui/menus/MenuSetTopGroup.h"

#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuTopPanel.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"

namespace kestro {

Ref<MenuTopPanel> MenuSetTopGroup::top_panel() { return MenuEsc::me ? MenuTopPanel::me : nullptr; }

void MenuSetTopGroup::WhenEnabled() {
  if (const auto top = top_panel()) top->SetGropuTxt(this, false, false);
}

void MenuTabbedPage::FrameStep() { Object().Get<MenuFocusKeeper>()->first = Object().Get<MenuGroup>()->CurGroup; }

}  // namespace kestro
