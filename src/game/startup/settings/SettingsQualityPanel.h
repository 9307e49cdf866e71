#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/canvas/UiRect.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

class MenuButton;

/// The five buttons that pick a preset. Each has a child "Current" with an image, which marks the one in use.
///
/// A preset can take seconds to apply, its programs and textures with it, so the mark moves to the button at once and
/// the preset follows once a picture has shown it there. Its new programs are then compiled a few a picture, each a
/// stall on a software rasteriser, so that the page still answers while they are; `working` turns on the button until
/// a picture needs none.
class SettingsQualityPanel : public Component {
 public:
  /// New programs that a picture may compile while a preset settles.
  static constexpr int kProgramsAPicture = 2;
  /// Pictures after which a preset is taken to have settled, however many programs are still missing.
  static constexpr int kMostSettlingPictures = 240;

  Ref<MenuButton> fastest, fast, good, buteffull, fantastic;
  Color curColor = Color::kWhite;
  Color notCur = Color::kClear;
  Ref<MenuButton> curButton;
  Ref<UiRect> working;  ///< Laid out at the right of a button, and moved to the chosen one.

  void Pressed(MenuButton& button);
  void UpCurr();
  void WhenEnabled() override;
  void WhenDisabled() override;
  void FrameStep() override;
  bool isSettling() const { return settling_since_.has_value(); }

 private:
  void Mark(const Ref<MenuButton>& chosen);
  void Apply();
  void Settle();

  std::array<Ref<MenuButton>, 5> buttons;  ///< In the order of the presets.
  std::optional<size_t> chosen_;           ///< The preset pressed and not yet applied.
  int64_t chosen_in_picture_ = 0;          ///< The count of pictures drawn when it was pressed.
  std::optional<int64_t> settling_since_;  ///< The count of pictures drawn when the preset was applied.
};

}  // namespace kestro
