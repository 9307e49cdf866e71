#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class MenuTopPanel;

/// A page of the main menu. Activating its object makes it the current one.
class MenuSetTopGroup : public Component {
 public:
  std::string set_text;                     ///< The title: a key or a text.
  Ref<MenuSetTopGroup> wasBeforeThisGropu;  ///< The page beneath, to which back returns.
  bool menuNowActive = false;

  /// None while the menu is closed.
  static Ref<MenuTopPanel> top_panel();

  virtual std::string GetText() const { return set_text; }
  /// False when the page has used the back press itself.
  virtual bool backPressed() { return true; }
  /// False to lie over the current page, `menu`, which may be null.
  virtual bool isNeedReplaceCurMenu(const MenuSetTopGroup* /*menu*/) const { return true; }
  virtual void ChangeNowActive(bool setNowActive, bool /*isBackPressed*/) { menuNowActive = setNowActive; }
  virtual bool IsIgnoreBackAndShowReturn2Game() const { return false; }

  void WhenEnabled() override;
};

/// A page with a `MenuGroup` of tabs and a `MenuFocusKeeper`. Back first steps out of a tab's content, onto the tab.
class MenuTabbedPage : public MenuSetTopGroup {
 public:
  bool backPressed() override;
  void FrameStep() override;
};

}  // namespace kestro
