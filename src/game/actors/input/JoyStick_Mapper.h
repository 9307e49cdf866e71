#pragma once

#include "game/actors/input/JoyStick.h"

namespace kestro {

class MenuButtonEvent;
class MenuSettingText;
class UiImage;

/// The screen on which the player maps a pad by pressing its buttons one after another.
class JoyStick_Mapper : public Component {
 public:
  static inline bool isMapping = false;
  /// The results stand in columns of this many rows.
  static constexpr int kRowsInColumn = 12;

  Ref<SceneObject> RootButtons;  ///< The pad's picture, with an image named after each logical button.
  Ref<MenuSettingText> SelectJoy;
  Ref<MenuButtonEvent> startMappingBut;
  Ref<MenuButtonEvent> skipMappingBut;
  Ref<SceneObject> ResultRoot;                 ///< The list of results.
  Ref<SceneObject> resultImgItem;              ///< Its row template, with an image and a text on or below it.
  JoyStick::But cur = JoyStick::But::Unknown;  ///< The button that is asked for.

  void StartMapping();
  void SkipMapping();

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDisabled() override;

 private:
  void ListPads();
  void SetCur(JoyStick::But b);
  void Capture();
  bool MappedCur(const std::string& text);
  void SaveStillPressed();
  void UpStillPressed();
  void SetButtonsVisible(bool visible, bool needSave);
  void UpResultPanel();

  std::array<Ref<UiImage>, JoyStick::kCount + 1> images;
  int mappedJoy = -1;                     ///< The slot of the pad that is being mapped.
  float skipTimeStart = 0;                ///< When the run started (wall-clock ms).
  std::vector<std::string> stillPressed;  ///< Inputs that must be released before they count.
};

}  // namespace kestro
