/*
 * Shows a number and edits it in a pop-up cloned from `panelSlider`. While the pop-up is open,
 * FrameStep copies its value back through SetCur, so a number set from elsewhere is overwritten at
 * the next step. Losing the focus closes it.
 */
#include "game/ui/widgets/MenuSliderOver.h"

#include "engine/canvas/UiText.h"
#include "game/core/help/nHelpText.h"
#include "game/startup/Localize.h"

namespace kestro {

void MenuSliderOver::WhenCreated() { TakeColors(value, textColor); }

std::string MenuSliderOver::GetValue() const { return FloatToText(cur); }

void MenuSliderOver::SetValue(std::string_view setValue) { SetCur(nHelp::ToFloatSafe(setValue)); }

void MenuSliderOver::SetCur(float set) {
  const float number = Clamp(set, min, max);
  // The label shows one decimal at most, while GetValue gives the text of `cur` itself.
  if (number != std::exchange(cur, number)) value->text = MenuSliderPanel::ShortText(cur);
}

// When this brings the focus, only a mouse click opens the pop-up; with the focus already here,
// each activation toggles it.
void MenuSliderOver::MakeActive(bool isMouseKlick) { SetSelectPanelVisible(TakeFocus() ? isMouseKlick : !Created); }

void MenuSliderOver::SetSelectPanelVisible(bool set) {
  if (set == static_cast<bool>(Created)) return;
  // `Created` is cleared before the object is destroyed, so FrameStep stops reading it.
  if (!set) return std::exchange(Created, nullptr)->Object().Destroy();

  Created = CloneWithObject(*panelSlider, Object().Parent());
  SceneObject& popup = Created->Object();
  popup.SetActive(true);
  popup.SetPose(Object().Position(), Object().Rotation());
  popup.SetLocalScale(Object().LocalScale());
  const Ref<Localize> title = text ? text->Object().Get<Localize>() : nullptr;
  Created->Init(title ? title->text() : showText, cur, min, max);
  UiRect& rect = *popup.Get<UiRect>();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + mainRectTransform->Size());
}

void MenuSliderOver::FrameStep() {
  MenuPanelButton::FrameStep();
  if (Created) SetCur(Created->GetCur());
}

void MenuSliderOver::SetContentActive(bool) {
  ShowFocus({value, text}, /*keep_panel=*/false);
  if (!isSelected()) SetSelectPanelVisible(false);
  UpPanelColor(panel, text);
}

}  // namespace kestro
