/*
 * Keeps an on-off setting in isOn apart from the look in shown, so an unavailable switch can look
 * off without losing the choice. Clicks and sideways moves end in SetValue, and FrameStep
 * refreshes the look when availability changes.
 */
#include "game/ui/widgets/MenuSettingBool.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "game/startup/Localize.h"

namespace kestro {

void MenuSettingBool::WhenCreated() { TakeColors(value ? value->ui() : nullptr, {1, 1, 1, 0.8f}); }

void MenuSettingBool::SetValue(std::string_view setValue) {
  // Any text but "true" means off. The first value counts as a change even when off, since isOn
  // starts at -1.
  const int on = setValue == "true";
  if (on == std::exchange(isOn, on)) return;
  ShowState();
  ValChanged();
}

void MenuSettingBool::FrameStep() {
  MenuPanelButton::FrameStep();
  if (isOn >= 0) ShowState();
}

void MenuSettingBool::ShowState() {
  const int state = CanWork() ? isOn : 2;
  if (state == std::exchange(shown, state)) return;
  const bool on = state == 1;
  if (value) value->SetText(state == 2 ? unavailableText : on ? "On" : "Off");
  if (OnOff) OnOff->color = on ? onColor : offColor;
  if (knob) knob->Place(on ? anchor::kRight : anchor::kLeft, {}, knob->Size());
}

void MenuSettingBool::MakeActive(bool isMouseKlick) {
  // TakeFocus runs in either case; a click flips the switch at once, a key only when TakeFocus
  // returns false.
  if ((!TakeFocus() || isMouseKlick) && CanWork()) SetBool(!GetBool());
}

void MenuSettingBool::FailMove(Vec2 dir) {
  if (UpToTheTabAbove(dir)) return;
  // Left and Right both flip the switch, whatever its state.
  if (ToInt(dir.x) != 0 && CanWork()) SetBool(!GetBool());
}

void MenuSettingBool::SetContentActive(bool) {
  ShowFocus({value ? value->ui() : nullptr, text ? text->ui() : nullptr}, noHideBackGround);
  UpPanelColor(panel, nullptr);
}

}  // namespace kestro
