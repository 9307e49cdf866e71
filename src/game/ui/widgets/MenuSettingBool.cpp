#include "game/ui/widgets/MenuSettingBool.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "game/startup/Localize.h"

namespace kestro {

void MenuSettingBool::WhenCreated() { TakeColors(value ? value->ui() : nullptr, {1, 1, 1, 0.8f}); }

void MenuSettingBool::SetValue(std::string_view setValue) {
  const int on = setValue == "true";
  if (on == std::exchange(isOn, on)) return;
  if (value) value->SetText(on ? "On" : "Off");
  if (OnOff) OnOff->color = on ? onColor : offColor;
  if (knob) knob->Place(on ? anchor::kRight : anchor::kLeft, {}, knob->Size());
  ValChanged();
}

void MenuSettingBool::MakeActive(bool isMouseKlick) {
  if (!TakeFocus() || isMouseKlick) SetBool(!GetBool());
}

void MenuSettingBool::FailMove(Vec2 dir) {
  if (ToInt(dir.x) != 0) SetBool(!GetBool());
}

void MenuSettingBool::SetContentActive(bool) {
  ShowFocus({value ? value->ui() : nullptr, text ? text->ui() : nullptr}, noHideBackGround);
  UpPanelColor(panel, nullptr);
}

}  // namespace kestro
