#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;

/// The five buttons that pick a preset. Each has a child "Current" with an image, which marks the one in use.
///
/// A preset can take seconds to apply, its programs and textures with it, so the mark moves to the button at once and
/// the preset follows once a picture has shown it there.
class SettingsQualityPanel : public Component {
 public:
  Ref<MenuButton> fastest, fast, good, buteffull, fantastic;
  Color curColor = Color::kWhite;
  Color notCur = Color::kClear;
  Ref<MenuButton> curButton;

  void Pressed(MenuButton& button);
  void UpCurr();
  void WhenEnabled() override;
  void WhenDisabled() override { Apply(); }
  void FrameStep() override;

 private:
  void Mark(const Ref<MenuButton>& chosen);
  void Apply();

  std::array<Ref<MenuButton>, 5> buttons;  ///< In the order of the presets.
  std::optional<size_t> chosen_;           ///< The preset pressed and not yet applied.
  int64_t chosen_in_picture_ = 0;          ///< The count of pictures drawn when it was pressed.
};

}  // namespace kestro
