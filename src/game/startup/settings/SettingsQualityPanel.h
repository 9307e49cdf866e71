#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;

/// The five buttons that pick a preset. Each has a child "Current" with an image, which marks the one in use.
class SettingsQualityPanel : public Component {
 public:
  Ref<MenuButton> fastest, fast, good, buteffull, fantastic;
  Color curColor = Color::kWhite;
  Color notCur = Color::kClear;
  Ref<MenuButton> curButton;

  void Pressed(MenuButton& button);
  void UpCurr();
  void WhenEnabled() override;

 private:
  std::array<Ref<MenuButton>, 5> buttons;  ///< In the order of the presets.
};

}  // namespace kestro
