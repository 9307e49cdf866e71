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
  /// Optional: while it answers false the switch can do nothing. It then reads `unavailableText` with the off look,
  /// and neither changes nor saves its setting, which keeps the player's choice for when it can work again.
  bool (*isAvailable)() = nullptr;
  std::string unavailableText;

  bool GetBool() const { return isOn == 1; }
  void SetBool(bool set) { SetValue(set ? "true" : "false"); }

  std::string GetValue() const override { return GetBool() ? "true" : "false"; }
  void SetValue(std::string_view setValue) override;
  void MakeActive(bool isMouseKlick) override;
  void FailMove(Vec2 dir) override;
  void SetContentActive(bool setAcitve) override;
  void WhenCreated() override;
  void FrameStep() override;

 private:
  bool CanWork() const { return !isAvailable || isAvailable(); }
  void ShowState();

  int shown = -1;  ///< What the look shows: 0 off, 1 on, 2 unavailable; -1 before the first value.
};

}  // namespace kestro
