/*
 * Moves the focus between the buttons of a group, ties a button to its setting and paints its
 * focused look. A direction key reaches `MoveFocus()`, which looks for a neighbour and leaves it
 * in the group's `needPressed`, or calls `FailMove()` when there is none. Loading runs from the
 * setting to the widget in `WhenStarted()`, and `ValChanged()` runs the other way. The
 * `isSkipSaves` flag keeps the two from feeding each other.
 */
#include "game/ui/widgets/MenuButton.h"

#include "engine/canvas/UiGraphic.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/math/Geom.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"
#include "game/ui/widgets/MenuSounds.h"
#include "game/ui/widgets/MenuStyle.h"

namespace kestro {

// ---- Focus

Ref<MenuFocusManager> MenuButton::focusManger() const {
  // A failed search is not remembered, so the next call looks again.
  if (!_focusManger) _focusManger = Object().GetAbove<MenuFocusManager>();
  return _focusManger;
}

bool MenuButton::isSelected() const { return focusManger() && focusManger()->curActive == this; }

bool MenuButton::TakeFocus() {
  // False means either that there is no manager or that the focus was already here.
  if (!focusManger() || isSelected()) return false;
  focusManger()->Focus(this);
  return true;
}

void MenuButton::MakeActive(bool) { TakeFocus(); }

void MenuButton::Released() {
  MenuSounds::Play(MenuSounds::Kind::kClick);
  MakeActive(true);
}

void MenuButton::InitParent() {
  // The flag is set before the search, so later calls return at once even if no group was found.
  if (std::exchange(isInitParent, true)) return;
  const auto group = Object().GetAbove<MenuGroup>();
  if (group && !nHelp::isExists(group->buttons, Ref(this))) group->buttons.push_back(this);
}

bool MenuButton::CanTakeFocusFromKeys(const MenuButton& other) const {
  return &other != this && other.Object().IsActive() && other.CanUseForFocusKeyBoard();
}

Ref<MenuButton> MenuButton::NearestTowards(MenuGroup& group, Vec2 dir) const {
  Ref<MenuButton> best;
  float best_distance = kInfinity;
  for (MenuButton* other : group.GetGroups()) {
    float distance = 0;
    // The order matters: `isIntersect()` fills `distance` only when it returns true. On equal
    // distances the button earlier in the list wins.
    if (!CanTakeFocusFromKeys(*other) || !isIntersect(*other, dir, distance) || distance >= best_distance) continue;
    best = other;
    best_distance = distance;
  }
  return best;
}

Ref<MenuButton> MenuButton::NextInList(MenuGroup& group, Vec2 dir) const {
  const std::vector<Ref<MenuButton>>& list = group.GetGroups();
  const auto here = std::ranges::find_if(list, [this](const Ref<MenuButton>& button) { return button == this; });
  // A button that is not in the list must leave here, because `here + 1` below needs a real
  // element.
  if (ToInt(dir.x) != 0 || ToInt(dir.y) == 0 || here == list.end()) return nullptr;
  const auto take = [this](const Ref<MenuButton>& other) { return CanTakeFocusFromKeys(*other); };
  if (ToInt(dir.y) < 0) {
    const auto next = std::find_if(here + 1, list.end(), take);
    return next == list.end() ? nullptr : *next;
  }
  // A reverse iterator made from `here` refers to the element before it, so the search starts at
  // the predecessor and runs towards the front.
  const auto earlier = std::find_if(std::make_reverse_iterator(here), list.rend(), take);
  return earlier == list.rend() ? nullptr : *earlier;
}

void MenuButton::MoveFocus(Vec2 by_dir) {
  const auto group = Object().GetAbove<MenuGroup>();
  if (!group) return;
  if (Ref<MenuButton> best = group->inListOrder ? NextInList(*group, by_dir) : NearestTowards(*group, by_dir)) {
    // Coming from outside a strip, the focus lands on the strip's entry rather than on its nearest
    // button. Moves within the strip keep the neighbour that was found.
    const auto strip = best->Object().GetAbove<MenuFocusEntry>();
    if (strip && strip->entry && !Object().IsWithin(strip->Object()) && CanTakeFocusFromKeys(*strip->entry))
      best = strip->entry;
    group->needPressed = best;
  } else if (Object().IsActiveInScene()) {  // A setting that is out of sight must not change.
    FailMove(by_dir);
  }
}

void MenuButton::FailMove(Vec2 dir) {
  if (UpToTheTabAbove(dir)) return;
  const auto group = Object().GetAbove<MenuGroup>();
  const Ref<MenuButton> tab = group ? group->BackButton : nullptr;
  // Positive x is leftwards, so this answers Left only.
  if (ToInt(dir.x) > 0 && tab && tab->Object().IsActiveInScene()) group->needPressed = tab;
}

bool MenuButton::UpToTheTabAbove(Vec2 dir) {
  const auto group = Object().GetAbove<MenuGroup>();
  const Ref<MenuButton> tab = group ? group->BackButton : nullptr;
  if (ToInt(dir.y) <= 0 || !tab || !tab->Object().IsActiveInScene()) return false;
  // Corner 0 serves as the bottom edge and corner 2 as the top. With the tab's bottom at 500, a
  // button whose top is at 480 goes up to the tab, and one whose top is at 520 does not.
  if (tab->Object().Get<UiRect>()->WorldCorners()[0].y < Object().Get<UiRect>()->WorldCorners()[2].y) return false;
  group->needPressed = tab;
  return true;
}

bool MenuButton::isIntersect(const MenuButton& but, Vec2 dir, float& ret_dist) const {
  constexpr int kInset = 2;     // Keeps buttons that only touch at a corner from counting.
  constexpr int kOverlap = 10;  // How far a neighbour in a row may reach into this button.
  const int leftwards = ToInt(dir.x), upwards = ToInt(dir.y);
  Geom from(*Object().Get<UiRect>());
  const Geom to(*but.Object().Get<UiRect>());
  if (leftwards != 0) {
    // Only the side across the movement shrinks: y 10 with height 40 becomes y 12 with height 36.
    from = {from.x, from.y + kInset, from.w, from.h - 2 * kInset};
  } else if (upwards != 0) {
    from = {from.x + kInset, from.y, from.w - 2 * kInset, from.h};
  }

  // The product is positive only when the other centre lies on the side asked for. For a purely
  // horizontal move it is 0, which leaves the decision to the test below.
  bool found = (to.GetCenterVertical() - from.GetCenterVertical()) * upwards > 0 && from.intersectsX(to);
  // Moving left from x = 200, a neighbour whose right edge is at 205 still counts, and one at 210
  // does not.
  if ((leftwards > 0 && from.x + kOverlap > to.right()) || (leftwards < 0 && from.right() - kOverlap < to.x)) {
    found = from.intersectsY(to);
  }
  if (found) ret_dist = (to.GetCenter() - from.GetCenter()).Length();
  return found;
}

// ---- The setting

Values* MenuButton::GetSettingValuesFrom() const { return focusManger() ? focusManger()->saveSettingsTo : nullptr; }

Values::Value* MenuButton::GetSettingValue() const {
  // Needs a non-null `GetSettingValuesFrom()`; the callers here make sure of it through
  // `IsBound()`.
  Values::Value* value = GetSettingValuesFrom()->FindValue(*this);
  if (!value) LogInfo("GetSettingValue by name == null, {}", Name());
  return value;
}

void MenuButton::WhenStarted() {
  if (IsBound()) {
    // While this is set `IsBound()` is false, so a `ValChanged()` raised from within `SetValue()`
    // neither saves nor reloads the group.
    isSkipSaves = true;
    if (Values::Value* value = GetSettingValue()) {
      value->Init(*this);
      SetValue(value->GetValue());
    } else {
      LogError("GetSettingsValue return null, name {}", Name());
    }
    isSkipSaves = false;
  }
  isUnderMouseChanget();
}

void MenuButton::ValChanged() {
  Values::Value* value = IsBound() ? GetSettingValue() : nullptr;
  if (!value) return;
  // The value must be stored before the group reloads, or the widgets would read the old one back.
  value->SetValue(GetValue());
  SettingsValues::me->Save();
  if (const auto group = Object().GetAbove<MenuGroup>()) group->InitAllButtons();
}

// ---- The look

void MenuButton::UpPanelColor(UiGraphic* panel, UiGraphic* text) {
  constexpr Color kHoverLight{0.3f, 0.3f, 0.3f, 0.3f};
  // This adds to the present colour, so the panel has to be repainted first, as `ShowFocus()`
  // does; otherwise each call would lighten it further.
  if (panel && lastUnderMouse) panel->color = panel->color + kHoverLight;
  if (style) style->Apply(panel, *this);
  if (style && style->styleForText) style->styleForText->Apply(text, *this);
  for (const MenuButtonStyle* extra : styles) {
    if (extra && extra->style) extra->style->Apply(extra->applyFor, *this);
  }
}

void MenuPanelButton::TakeColors(const UiGraphic* text, Color fallback) {
  // Only the first call records, since later the graphics may already show swapped colours. The
  // flag also has to be set before `SetContentActive()`, as `ShowFocus()` does nothing without it.
  if (std::exchange(has_colors_, true)) return;
  panel = Object().Get<UiGraphic>();
  if (panel) panelColor = panel->color;
  textColor = text ? text->color : fallback;
  SetContentActive(false);
}

void MenuPanelButton::ShowFocus(std::initializer_list<UiGraphic*> texts, bool keep_panel) {
  if (!has_colors_) return;  // It would paint over the colours that have yet to be remembered.
  const bool focused = isSelected();
  if (panel) panel->color = focused ? textColor : keep_panel ? panelColor : Color::kClear;
  for (UiGraphic* text : texts) {
    if (text) text->color = focused ? panelColor : textColor;
  }
}

}  // namespace kestro
