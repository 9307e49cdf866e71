#pragma once

#include "engine/scene/BoundEvent.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class Localize;
class MenuGroup;

/// A tab, or the button of a sub-menu: it shows `content`.
class MenuButtonGroup : public MenuPanelButton {
 public:
  Ref<UiRect> content;
  Ref<Localize> text;                ///< Optional.
  bool isHideWhenPress = false;      ///< A sub-menu: the button's own group is hidden while the content shows.
  bool notHideBackGround = true;     ///< The panel shows without the focus too.
  BoundEvent<> SwithEvent;           ///< Raised by a sub-menu's button.
  Ref<MenuButton> selectAfterPress;  ///< Optional: focused after opening.
  /// The group whose current tab this switches. Without it that is the nearest one, and the focus alone opens the tab.
  Ref<MenuGroup> manualGroup;

  void SetContentVisible(bool b);
  void SelectFirstContentBut();

  void MakeActive(bool isMouseKlick) override;
  void SetContentActive(bool setAcitve) override;
  bool isContainValue() const override { return false; }
  /// Right steps from the open tab into its content.
  void FailMove(Vec2 dir) override;
  void WhenCreated() override;

 private:
  void BecomeCurrentTab(MenuGroup& group);
  void ActivateTab(MenuGroup& group, bool isMouseKlick);
  void OpenSubMenu(MenuGroup* group);
};

}  // namespace kestro
