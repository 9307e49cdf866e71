#pragma once

#include <initializer_list>

#include "engine/math/Color.h"
#include "game/startup/settings/Values.h"
#include "game/ui/widgets/MenuPress.h"

namespace kestro {

class MenuButtonStyle;
class MenuFocusManager;
class MenuGroup;
class MenuStyle;

/// A widget that can hold the focus of its screen, and edit the setting that has its object's name.
class MenuButton : public MenuPress {
 public:
  std::shared_ptr<MenuStyle> style;  ///< Optional: replaces the colours of the panel and the text.
  bool isSkipSaves = false;   ///< Set while the value is loaded; set it for good on a widget that has no setting.
  bool isInitParent = false;  ///< It has registered with its group.
  bool isStaickPos = false;   ///< The group neither sorts nor places it.
  Transient<std::vector<Ref<MenuButtonStyle>>> styles;  ///< Those of its other graphics, which add themselves.

  Ref<MenuFocusManager> focusManger() const;
  bool isSelected() const;
  void SetActive(bool set) { Object().SetActive(set); }
  /// Null, and logged, when no setting has the button's name.
  Values::Value* GetSettingValue() const;
  /// Stores the shown value, saves the settings and has the whole group read its values again.
  void ValChanged();
  /// Lightens a hovered panel, then applies the styles. Either graphic may be null.
  void UpPanelColor(UiGraphic* panel, UiGraphic* text);
  /// Hands the focus to the nearest button of the group in a direction; +x is leftwards and +y upwards.
  void MoveFocus(Vec2 by_dir);
  /// Whether `but` lies in that direction, and how far away (pixels).
  bool isIntersect(const MenuButton& but, Vec2 dir, float& ret_dist) const;

  /// Registers with the nearest group.
  virtual void InitParent();
  virtual bool isContainValue() const { return true; }
  virtual void SetValue(std::string_view /*setValue*/) {}
  virtual std::string GetValue() const { return {}; }
  virtual Values* GetSettingValuesFrom() const;
  /// A focus move found no neighbour. Without a value to step, Left goes back to the tab whose page this is.
  virtual void FailMove(Vec2 dir);
  /// Up goes back to the tab whose page this is when the tab stands wholly above, as in a tall narrow window; tells
  /// whether it did.
  bool UpToTheTabAbove(Vec2 dir);

  /// Takes the focus.
  void MakeActive(bool isMouseKlick) override;
  void isUnderMouseChanget() override { SetContentActive(isSelected()); }
  /// Loads the setting; the group calls it again to reload.
  void WhenStarted() override;

 protected:
  /// Takes the focus if another button has it, and tells whether it did.
  bool TakeFocus();
  void Released() override;

 private:
  bool IsBound() const { return isContainValue() && !isSkipSaves && GetSettingValuesFrom(); }
  bool CanTakeFocusFromKeys(const MenuButton& other) const;
  /// The nearest of the group's buttons in the direction, or null.
  Ref<MenuButton> NearestTowards(MenuGroup& group, Vec2 dir) const;
  /// The one after this in the group's list for Down, or before it for Up; null for Left and Right.
  Ref<MenuButton> NextInList(MenuGroup& group, Vec2 dir) const;

  mutable Transient<Ref<MenuFocusManager>> _focusManger;
};

/// A button with a panel on its object, which swaps colours with its texts while it has the focus.
class MenuPanelButton : public MenuButton {
 public:
  Ref<UiGraphic> panel;
  Color panelColor = Color::kWhite;  ///< Of the panel without the focus, and of the texts with it.
  Color textColor = Color::kWhite;   ///< The other way round.

 protected:
  /// Remembers the colours of the layout, and shows the unfocused look. `fallback` stands in for a missing text.
  void TakeColors(const UiGraphic* text, Color fallback);
  /// Without the focus the panel is clear, unless `keep_panel` is set. Any of the texts may be null.
  void ShowFocus(std::initializer_list<UiGraphic*> texts, bool keep_panel);

 private:
  bool has_colors_ = false;
};

}  // namespace kestro
