/*
 * Holds a whole number as text in `curValue` and edits it by pointer or by steps. SetValue
 * commits: it stores, redraws and calls ValChanged. ShowValue only redraws, so a drag previews its
 * value through it and commits once, on release. FrameStep runs the base button first and then
 * follows the drag.
 */
#include "game/ui/widgets/MenuSettingSlider.h"

#include <algorithm>

#include "engine/canvas/UiText.h"
#include "engine/input/Input.h"
#include "engine/platform/Format.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/help/nHelpText.h"

namespace kestro {

void MenuSettingSlider::WhenCreated() {
  SceneObject& track = *Object().FindChild("SliderRoot");
  sliderRoot = track.Get<UiGraphic>();
  slider = track.Child(0).Get<UiGraphic>();
  sliderRootC = sliderRoot->color;
  sliderC = slider->color;
  TakeColors(text, textColor);
}

float MenuSettingSlider::GetAlpha() const {
  // `min` and `max` must differ. With 20 to 120, "45" gives 0.25; unlike the fill, the result is
  // not clamped.
  return (nHelp::ToFloatSafe(curValue) - static_cast<float>(min)) / static_cast<float>(max - min);
}

void MenuSettingSlider::SetValue(std::string_view setValue) {
  if (setValue == curValue) return;
  curValue = setValue;
  ShowValue(curValue);
  ValChanged();
}

void MenuSettingSlider::ShowValue(std::string_view shown) {
  value->text = isPrecents ? Format("{}%", shown) : std::string(shown);
  const float alpha = (nHelp::ToFloatSafe(shown) - static_cast<float>(min)) / static_cast<float>(max - min);
  slider->Rectangle().Span({0, 0}, {Clamp01(alpha), 1});
}

void MenuSettingSlider::MakeActive(bool isMouseKlick) {
  // Focus is taken for every activation, so this comes before the mouse test.
  const bool focused_before = !TakeFocus();
  if (!isMouseKlick) return;
  if (focused_before) return UpColorByMousePos();
  // The first click on the track moves the knob there, as a drag would; one on the title or the number only focuses.
  constexpr float kKnobReach = 0.05f;
  if (const auto under = ValueUnderPointer(kKnobReach)) SetValue(*under);
}

void MenuSettingSlider::UpColorByMousePos() {
  constexpr float kReach = 0.3f;  // Beyond either end of the track, as a share of it.
  if (const auto under = ValueUnderPointer(kReach)) SetValue(*under);
}

std::optional<std::string> MenuSettingSlider::ValueUnderPointer(float reach) const {
  Vec2 place;
  if (!nHelp::MouseOrHead_LocalPos(sliderRoot->Rectangle(), place)) return std::nullopt;
  if (place.x <= -reach || place.x >= 1 + reach) return std::nullopt;
  // With 20 to 120, a place of 0.5 gives 70. One of 1.2, allowed by a reach of 0.3, is clamped to
  // the end and gives 120.
  return std::to_string(min + ToInt(Clamp01(place.x) * static_cast<float>(max - min)));
}

void MenuSettingSlider::FrameStep() {
  MenuPanelButton::FrameStep();
  FollowDrag();
}

void MenuSettingSlider::FollowDrag() {
  constexpr float kLeastDragPixels = 4;  // A shorter motion is a click.
  if (!mouseStart) {
    // Let go on the row or off it, the knob stays where it was left.
    if (dragged) SetValue(*std::exchange(dragged, std::nullopt));
    return;
  }
  // Once `dragged` holds a value the threshold no longer counts, so the knob can be brought back
  // to where it started.
  if (!dragged && std::abs(input::MousePosition().x - posWhenPress.x) < kLeastDragPixels) return;
  TakeFocus();
  // An infinite reach makes a pointer past either end hold the limit instead of giving nothing.
  if (const auto under = ValueUnderPointer(kInfinity)) dragged = *under;
  if (dragged) ShowValue(*dragged);
}

void MenuSettingSlider::FailMove(Vec2 dir) {
  if (UpToTheTabAbove(dir)) return;
  const int step = (max - min) / 10;
  int number = nHelp::ToIntFafe(curValue);
  // Positive x means left, so it lowers the number. With 0 to 100 the step is 10, and 95 stepped
  // up stops at 100.
  if (ToInt(dir.x) > 0 && number > min) number = std::max(number - step, min);
  if (ToInt(dir.x) < 0 && number < max) number = std::min(number + step, max);
  SetValue(std::to_string(number));
}

void MenuSettingSlider::SetContentActive(bool) {
  // Before WhenCreated has found the fill there are no resting colours to restore.
  if (!slider) return;
  ShowFocus({text, value}, /*keep_panel=*/false);
  sliderRoot->color = isSelected() ? sliderRootSelect : sliderRootC;
  slider->color = isSelected() ? sliderSelect : sliderC;
  UpPanelColor(panel, nullptr);
}

}  // namespace kestro
