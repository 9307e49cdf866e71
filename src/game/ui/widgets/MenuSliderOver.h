#pragma once

#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuSliderPanel.h"

namespace kestro {

/// Shows a number, and opens a slider beside itself to edit it.
class MenuSliderOver : public MenuPanelButton {
 public:
  Ref<UiImage> icon;
  Ref<UiText> text;  ///< The title.
  Ref<UiText> value;
  Ref<MenuSliderPanel> panelSlider;  ///< The pop-up's template.
  float cur = MenuSliderPanel::kUnset;
  float min = 0, max = 1;
  Ref<MenuSliderPanel> Created;  ///< The open pop-up.
  std::string showText;          ///< The pop-up's title, when `text` is not localised.

  float GetCur() const { return cur; }
  void SetCur(float set);
  void SetSelectPanelVisible(bool set);

  std::string GetValue() const override;
  void SetValue(std::string_view setValue) override;
  void MakeActive(bool isMouseKlick) override;
  void SetContentActive(bool setAcitve) override;
  void WhenCreated() override;
  void FrameStep() override;
};

}  // namespace kestro
