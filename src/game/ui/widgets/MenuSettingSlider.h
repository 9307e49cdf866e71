#pragma once

#include <optional>

#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class UiText;

/// Edits a whole number. Its child "SliderRoot" is the track, whose first child is the fill.
class MenuSettingSlider : public MenuPanelButton {
 public:
  Ref<UiGraphic> sliderRoot, slider;  ///< The track and the fill.
  Ref<UiText> text;                   ///< The title.
  Ref<UiText> value;
  Color sliderRootSelect, sliderSelect;  ///< With the focus.
  Color sliderRootC, sliderC;            ///< Without it.
  int min = 0, max = 100;
  bool isPrecents = false;
  std::string curValue;

  /// 0 at `min` and 1 at `max`.
  float GetAlpha() const;
  /// Takes the value that the pointer is at.
  void UpColorByMousePos();

  std::string GetValue() const override { return curValue; }
  void SetValue(std::string_view setValue) override;
  void MakeActive(bool isMouseKlick) override;
  void FailMove(Vec2 dir) override;
  void SetContentActive(bool setAcitve) override;
  void WhenCreated() override;
  void FrameStep() override;

 private:
  /// The value that the pointer is at, when it lies within `reach` of the track (shares of its length).
  std::optional<std::string> ValueUnderPointer(float reach) const;
  /// Shows a value in the number and the fill.
  void ShowValue(std::string_view shown);
  /// A knob dragged along the track shows the value under the pointer, which stands when the pointer lets go.
  void FollowDrag();

  std::optional<std::string> dragged;  ///< Under the pointer that drags the knob, while it drags.
};

}  // namespace kestro
