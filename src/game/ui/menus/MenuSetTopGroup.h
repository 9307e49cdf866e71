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

/// A page with a `MenuGroup` of tabs and a `MenuFocusKeeper`, whose focus comes back to the tab that is shown. Back
/// leaves the page from wherever the focus is, as from any page: Left is the way from a tab's rows to the tabs.
class MenuTabbedPage : public MenuSetTopGroup {
 public:
  void FrameStep() override;
};

}  // namespace kestro
