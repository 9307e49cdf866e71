#pragma once

#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class Localize;
class UiImage;

/// An on-off switch.
class MenuSettingBool : public MenuPanelButton {
 public:
  Ref<Localize> text;   ///< The title.
  Ref<Localize> value;  ///< "On" or "Off".
  Ref<UiImage> OnOff;   ///< Coloured by the state.
  Ref<UiRect> knob;     ///< Optional: sits at the right end of its parent while on, else at the left.
  Color onColor{0, 1, 0, 0.7f};
  Color offColor{1, 1, 1, 0.4f};
  int isOn = -1;  ///< 0 or 1; -1 until the first value.
  bool noHideBackGround = false;

  bool GetBool() const { return isOn == 1; }
  void SetBool(bool set) { SetValue(set ? "true" : "false"); }

  std::string GetValue() const override { return GetBool() ? "true" : "false"; }
  void SetValue(std::string_view setValue) override;
  void MakeActive(bool isMouseKlick) override;
  void FailMove(Vec2 dir) override;
  void SetContentActive(bool setAcitve) override;
  void WhenCreated() override;
};

}  // namespace kestro
