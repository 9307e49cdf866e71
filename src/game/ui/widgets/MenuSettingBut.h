#pragma once

#include "game/actors/input/InputButHelps.h"
#include "game/startup/LocalizationManager.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class Localize;
class MenuGroup;
class UiImage;

/// The row that binds one game button to a key or a pad button, by whether its parent is "Keyboard" or "JoyStick".
class MenuSettingBut : public MenuPanelButton {
 public:
  static inline Ref<MenuSettingBut> waitBut;  ///< The row that waits for a key.

  Ref<Localize> text;     ///< The game button's name.
  Ref<Localize> value;    ///< The key's name.
  Ref<UiImage> valueImg;  ///< The pad button's picture.
  InputBut::But but = InputBut::But::Unknown;
  std::string curValue;
  Ref<MenuGroup> parentItems;
  bool dublicate = false;  ///< Another row that is used at the same time has the same binding.
  InputButHelps::SettingsBut sb;

  /// A row waits for a key, or got one in this frame: the key is not for the menu.
  static bool OwnsTheKeys();

  void Init(const InputButHelps::SettingsBut& setSb);
  bool isKeyBoard() const;
  bool isJoyStick() const;
  /// Stops waiting for a key.
  void Cansel();

  std::string GetValue() const override { return curValue; }
  void SetValue(std::string_view setValue) override;
  Values* GetSettingValuesFrom() const override;
  void InitParent() override;
  void MakeActive(bool isMouseKlick) override;
  void SetContentActive(bool setAcitve) override;
  void FrameStep() override;
  void WhenDisabled() override { Cansel(); }
  void WhenDestroyed() override { Cansel(); }

 private:
  void SetValueText(std::string_view s);
  void CheckButtons();
  void CheckKeyboard();
  void CheckPad();
  void Bind(std::string_view name);
  bool IsDoubleClick(bool isMouseKlick) const;
  bool HasClash() const;

  static inline int64_t capture_ended_frame_ = -1;
  static constexpr float kNever = -1e9f;

  float clicked_at_ms_ = kNever;  ///< On the wall clock, when a click began the wait.

  const LocalizationManager::Lang* lastLang = nullptr;  ///< That of the shown key name.
  bool isSkipFirstUp = false;                           ///< The key that began the wait is still down.
  int needSkipFrames = -1;                              ///< Frames until keys are taken.
};

}  // namespace kestro
